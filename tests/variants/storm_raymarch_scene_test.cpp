// The storm ray-march scene: its camera and projection, the lights it takes from itself, the
// texture index beyond the show's list, the colour and sun offsets, and its hot reload.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "render/postprocess/post_processing.h"
#include "render/shader.h"
#include "scenes/unused/storm_raymarch_scene.h"
#include "tests/support/kept_scenes.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/storm_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/scratch_working_folder.h"
#include "tests/support/unused_scene_rows.h"
#include "tests/support/unused_scene_frame.h"

namespace {
using namespace storm_fixtures;
const char* const screenshots = "storm_raymarch_scene";

// The post-processing programs, which the hot reload builds again from the working folder.
std::vector<std::string> postProcessingShaders() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(CORVANEL_SOURCE_DIR "/render/shaders")) {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && name != "CMakeLists.txt" && extension != ".cpp" && extension != ".h")
            paths.push_back("./shaders/postprocessors/" + name);
    }
    return paths;
}
}  // namespace

// The storm through the scene's camera, with the window's aspect; the lights are the scene's own
// whatever the light tracks say; the colour offsets tint the clouds; index 79 binds nothing and
// leaves the bloom without lens dirt, reported once.
TEST(StormRaymarchScene, DrawsTheStormWithTheWindowsAspectAndItsOwnLights) {
    StormRaymarchScene& scene = newSceneKeptForTheRun<StormRaymarchScene>();
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    EXPECT_EQ(initFromScratchFolder(scene, builtInShaders), "");
    EXPECT_LT(scene.rayMarchShader->program, scene.compositeShader->program);
    EXPECT_EQ(scene.camera.position, glm::vec3(0.8246f, 0.257809f, -1.09031f));
    EXPECT_LT(glm::distance(scene.camera.front, glm::vec3(0.0f, 0.0f, -1.0f)), 1e-6f);
    EXPECT_TRUE(scene.applyBloom && scene.applyFxaa);

    scene.pointLightPosition = {glm::vec3(1, 2, 3), glm::vec3(4, 5, 6), glm::vec3(7, 8, 9), glm::vec3(1, 1, 1)};
    show.clearTracks();
    SyncValues.pl1_pos_x = -5.0f;
    SyncValues.pl1_pos_y = -6.0f;
    OutputCapture capture;
    lensDirtTexture = assetTextures[37];
    renderUnusedScene(scene, 4.0f);
    const Picture storm = readTexture(sceneColorTexture);
    renderUnusedScene(scene, 4.0f);
    capture.stop();
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(occurrences(capture.err(), "Asset texture 79 "), 1) << capture.err();
    EXPECT_EQ(lensDirtTexture, 0u);
    for (int index : {36, 31, 8}) EXPECT_EQ(textureOnUnit(assetTextures[index]), assetTextures[index]) << index;
    EXPECT_EQ(textureOnUnit(0), 0u) << "nothing is bound for index 79";

    const GLuint program = scene.rayMarchShader->program;
    const glm::mat4 projection = uniformValue<glm::mat4>(program, "projection");
    EXPECT_NEAR(projection[1][1] / projection[0][0], 1280.0f / 720.0f, 1e-5f);
    EXPECT_GT(std::abs(projection[1][1] / projection[0][0] - 900.0f / 506.0f), 5e-4f) << "not the render size's";
    EXPECT_EQ(uniformValue<glm::vec3>(program, "u_light_p1"), glm::vec3(1, 2, 3));
    EXPECT_EQ(uniformValue<glm::vec3>(program, "u_light_p4"), glm::vec3(1, 1, 1));
    EXPECT_EQ(uniformValue<glm::vec3>(program, "u_cameraForward"), scene.camera.front);
    EXPECT_EQ(uniformValue<glm::vec3>(program, "u_camera"), scene.camera.position);
    EXPECT_EQ(uniformValue<glm::vec3>(program, "cameraPos"), scene.camera.position);
    EXPECT_EQ(uniformInt(program, "noiseTexture"), static_cast<GLint>(assetTextures[8]));

    const Picture window = show.window();
    show.screenshot(storm, screenshots, "storm");
    show.screenshot(window, screenshots, "window");
    EXPECT_TRUE(storm.allFinite());
    EXPECT_EQ(glInteger(GL_DRAW_FRAMEBUFFER_BINDING), 0);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    // Sky above the horizon, dark sea below it.
    const glm::vec4 sky = storm.mean(0, storm.height * 3 / 4, storm.width, storm.height);
    const glm::vec4 sea = storm.mean(0, 0, storm.width, storm.height / 4);
    EXPECT_GT(sky.r + sky.g + sky.b, sea.r + sea.g + sea.b + 0.1f);

    // The offsets of the lit and the shadowed cloud colours show in the clouds.
    stormTuning.r_ofs = 0.6f;
    stormTuning.r_ofs2 = 0.6f;
    renderUnusedScene(scene, 4.0f);
    stormTuning = StormTuning{};
    const Picture redder = readTexture(sceneColorTexture);
    show.screenshot(redder, screenshots, "storm_red_offsets");
    const glm::vec4 before = storm.mean(0, storm.height / 2, storm.width, storm.height);
    const glm::vec4 after = redder.mean(0, storm.height / 2, storm.width, storm.height);
    EXPECT_GT(after.r, before.r + 0.05f);
    EXPECT_NEAR(after.g, before.g, 1e-3f);
}

// The hot reload reports itself once and builds both programs again, which draw as before; without
// its fragment file the storm program fails with the shader's report and the frame still draws.
TEST(StormRaymarchScene, HotReloadBuildsTheProgramsAgainAndAMissingFileIsReported) {
    StormRaymarchScene& scene = newSceneKeptForTheRun<StormRaymarchScene>();
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder folder;
    folder.addBuiltInShaders(builtInShaders);
    folder.addBuiltInShaders(postProcessingShaders());
    scene.init(0);
    renderUnusedScene(scene, 4.0f);
    const Picture before = readTexture(sceneColorTexture);
    // Programs are never deleted, so a rebuilt one has a name of its own (its object may reuse the
    // old one's address).
    const GLuint oldStorm = scene.rayMarchShader->program;
    const GLuint oldComposite = scene.compositeShader->program;
    {
        OutputCapture capture;
        scene.hotReload();
        EXPECT_EQ(occurrences(capture.out(), "HOTRELOAD INVOKED!\n\n"), 1);
        EXPECT_EQ(occurrences(capture.out(), "HOTRELOADED!\n\n"), 1);
        EXPECT_EQ(capture.err(), "");
    }
    EXPECT_NE(scene.rayMarchShader->program, oldStorm);
    EXPECT_NE(scene.compositeShader->program, oldComposite);
    renderUnusedScene(scene, 4.0f);
    EXPECT_EQ(readTexture(sceneColorTexture).pixelsUnlike(before, 1e-3f), 0);
    EXPECT_TRUE(show.glErrors().empty());

    ScratchWorkingFolder withoutFiles(ScratchWorkingFolder::ShaderFiles::absent);
    withoutFiles.addBuiltInShaders(builtInShaders);
    OutputCapture capture;
    StormRaymarchScene& sceneWithoutFiles = newSceneKeptForTheRun<StormRaymarchScene>();
    sceneWithoutFiles.init(0);
    renderUnusedScene(sceneWithoutFiles, 4.0f);
    EXPECT_NE(capture.err().find("ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT\nFile: "
                                 "./shaders/vornak_storm3_fs.glsl"),
              std::string::npos)
        << capture.err();
    EXPECT_NE(capture.out().find("./shaders/vornak_storm3_fs.glsl"), std::string::npos);
    EXPECT_TRUE(show.window().allFinite());
}
