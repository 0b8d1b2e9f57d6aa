// The dot-matrix test scene: its programs, its picture in the window or in the override target,
// and the camera and lights it takes from the tracks or from itself.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "render/postprocess/post_pass.h"
#include "render/shader.h"
#include "scenes/unused/dot_matrix_test_scene.h"
#include "tests/support/kept_scenes.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/dot_matrix_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/scratch_working_folder.h"
#include "tests/support/unused_scene_rows.h"
#include "tests/support/unused_scene_frame.h"

namespace {
using namespace dot_matrix_fixtures;
const char* const screenshots = "dot_matrix_test_scene";
const std::vector<int> ownTextures{36, 35, 37, 11, 5, 6, 7, 42, 0};
const glm::vec4 marker(1.0f, 0.0f, 0.5f, 1.0f);

std::vector<GLuint> programs(const DotMatrixTestScene& s) {
    return {s.rayMarchShader->program,   s.compositeShader->program,    s.dotMatrixShader->program,
            s.dotMatrixPostShader->program, s.crashShader->program,     s.skullShader->program,
            s.disintegrationShader->program, s.passThroughShader->program};
}
}  // namespace

// Built first, the pattern program; every program links. With the override at 0 the picture goes
// through the final output to the window; at 18 it lands in target 18 and the window keeps what
// it had. Without its two files the scene reports them and still draws its frame.
TEST(DotMatrixTestScene, DrawsToTheWindowOrToTheOverrideTarget) {
    DotMatrixTestScene& scene = newSceneKeptForTheRun<DotMatrixTestScene>();
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    EXPECT_EQ(initFromScratchFolder(scene, builtInShaders), "");
    const std::vector<GLuint> names = programs(scene);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "the pattern program first, then member order";
    EXPECT_TRUE(scene.applyBloom && scene.applyFxaa);
    EXPECT_FALSE(scene.texturesBound);

    struct Case {
        const char* name;
        int override;
    };
    for (const Case& c : {Case{"window", 0}, Case{"override_18", 18}}) {
        SCOPED_TRACE(c.name);
        show.clearTracks();
        fillFramebuffer(0, marker);
        fillFramebuffer(fbos[18], marker);
        renderTargetOverride = c.override;
        renderUnusedScene(scene, 3.0f, 1.0f);
        renderTargetOverride = 0;
        EXPECT_TRUE(show.glErrors().empty());

        const Picture window = show.window();
        const Picture target18 = show.target(18);
        show.screenshot(c.override ? target18 : window, screenshots, c.name);
        EXPECT_TRUE(target18.allFinite());
        if (c.override == 0) {
            EXPECT_GT(window.pixelsUnlike(marker, 0.1f), window.width * window.height * 9 / 10);
            EXPECT_EQ(target18.pixelsUnlike(marker, 0.0f), 0);
            EXPECT_EQ(glInteger(GL_DRAW_FRAMEBUFFER_BINDING), 0);
            EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
        } else {
            EXPECT_EQ(window.pixelsUnlike(marker, 0.01f), 0) << "the window is not drawn";
            // The chain ends in target 0; the copy carries it over unchanged.
            EXPECT_EQ(target18.pixelsUnlike(show.target(0), 1e-3f), 0);
            EXPECT_GT(target18.pixelsUnlike(marker, 0.1f), target18.width * target18.height * 9 / 10);
            EXPECT_EQ(glInteger(GL_DRAW_FRAMEBUFFER_BINDING), static_cast<GLint>(fbos[18]));
            EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
            EXPECT_EQ(clearColour(), (std::vector<float>{1.0f, 0.5f, 0.0f, 1.0f}));
        }
    }
    for (int index : ownTextures) EXPECT_EQ(textureOnUnit(assetTextures[index]), assetTextures[index]) << index;

    ScratchWorkingFolder folder(ScratchWorkingFolder::ShaderFiles::absent);
    folder.addBuiltInShaders(builtInShaders);
    OutputCapture capture;
    DotMatrixTestScene& sceneWithoutFiles = newSceneKeptForTheRun<DotMatrixTestScene>();
    sceneWithoutFiles.init(0);
    renderUnusedScene(sceneWithoutFiles, 3.0f, 1.0f);
    renderTargetOverride = 18;
    renderUnusedScene(sceneWithoutFiles, 3.0f, 1.0f);
    renderTargetOverride = 0;
    const std::string& errors = capture.err();
    for (const char* file : {"./shaders/corvanel_dotmatrix_last.glsl", "./shaders/none3.fs"}) {
        SCOPED_TRACE(file);
        EXPECT_NE(errors.find(std::string("ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT\nFile: ") + file),
                  std::string::npos)
            << errors;
        EXPECT_NE(capture.out().find(file), std::string::npos);
    }
    EXPECT_NE(errors.find("ERROR::PROGRAM_LINKING_ERROR of type: PROGRAM"), std::string::npos);
    EXPECT_TRUE(show.window().allFinite());
    EXPECT_TRUE(show.target(18).allFinite());
}

// While the sync device runs, the camera and lights 1 to 3 come from the tracks, otherwise from
// the scene's default camera and light members; light 4 always comes from the scene. The two
// images that the scene's own list leaves out are bound before they are sampled.
TEST(DotMatrixTestScene, CameraAndLightsFollowTheTracksOnlyWhileTheSyncRuns) {
    DotMatrixTestScene& scene = newSceneKeptForTheRun<DotMatrixTestScene>();
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    initFromScratchFolder(scene, builtInShaders);
    const glm::vec3 trackCamera(0.5f, -0.25f, 1.0f), defaultCamera(-0.5f, 0.75f, 2.0f);
    const glm::vec3 trackLight(1.0f, 2.0f, 3.0f), trackLight4(9.0f, 9.0f, 9.0f);
    scene.defaultCameraPosition = defaultCamera;
    scene.pointLightPosition = {glm::vec3(4, 5, 6), glm::vec3(0, 1, 0), glm::vec3(0, 2, 0), glm::vec3(7, 8, 9)};
    struct Case {
        const char* name;
        bool sync;
        glm::vec3 cameraPos, light1;
    };
    for (const Case& c : {Case{"sync_running", true, trackCamera, trackLight},
                          Case{"no_sync", false, defaultCamera, glm::vec3(4, 5, 6)}}) {
        SCOPED_TRACE(c.name);
        show.clearTracks();
        SyncValues.cam_x = trackCamera.x;
        SyncValues.cam_y = trackCamera.y;
        SyncValues.cam_z = trackCamera.z;
        SyncValues.pl1_pos_x = trackLight.x;
        SyncValues.pl1_pos_y = trackLight.y;
        SyncValues.pl1_pos_z = trackLight.z;
        SyncValues.pl4_pos_x = trackLight4.x;
        SyncValues.pl4_pos_y = trackLight4.y;
        SyncValues.pl4_pos_z = trackLight4.z;
        syncActive = c.sync;
        renderUnusedScene(scene, 3.0f, 1.0f);
        syncActive = true;
        const GLuint program = scene.rayMarchShader->program;
        EXPECT_EQ(uniformValue<glm::vec3>(program, "cameraPos"), c.cameraPos);
        EXPECT_EQ(uniformValue<glm::mat4>(program, "invView")[3], glm::vec4(-c.cameraPos, 1.0f));
        EXPECT_EQ(uniformValue<glm::vec3>(program, "u_light_p1"), c.light1);
        EXPECT_EQ(uniformValue<glm::vec3>(program, "u_light_p4"), glm::vec3(7, 8, 9));
        EXPECT_TRUE(show.glErrors().empty());
    }

    // Light 1 shines red on the field by its colour, as strongly as light:pl1_intensity says, also
    // beyond 1 (mended fault: part 8's share of this held it at 1); NaN counts as 0.
    scene.pointLightDiffuse[0] = glm::vec3(3.0f, 0.0f, 0.0f);
    std::vector<glm::vec4> means;
    for (float intensity : {0.0f, 1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        show.clearTracks();
        SyncValues.pl1_pos_y = 0.5f;
        SyncValues.pl1_pos_z = -6.0f;
        SyncValues.pl1_intensity = intensity;
        renderUnusedScene(scene, 3.0f, 1.0f);
        const Picture picture = readTexture(sceneColorTexture);
        EXPECT_TRUE(picture.allFinite());
        show.screenshot(picture, screenshots, "pattern_light1_" + std::to_string(intensity));
        means.push_back(picture.mean());
    }
    EXPECT_GT(means[1].r, means[0].r + 0.05f);
    EXPECT_NEAR(means[1].g, means[0].g, 1e-3f);
    EXPECT_NEAR(means[1].b, means[0].b, 1e-3f);
    EXPECT_GT(means[2].r, means[1].r + 0.05f);
    EXPECT_EQ(means[3], means[0]);

    // The dots swell on every beat (134 a minute) and shrink until the next.
    show.clearTracks();
    renderUnusedScene(scene, 3.0f, 0.0f);
    const Picture onBeat = readTexture(sceneColorTexture);
    renderUnusedScene(scene, 3.0f, 0.4f);
    const Picture betweenBeats = readTexture(sceneColorTexture);
    show.screenshot(betweenBeats, screenshots, "pattern_between_beats");
    EXPECT_GT(onBeat.pixelsUnlike(betweenBeats, 0.05f), onBeat.width * onBeat.height / 20);

    for (auto [sampler, index] : {std::pair{"testbild_text", 40}, {"splatter_tex", 33}, {"fbmTexture", 36}}) {
        SCOPED_TRACE(sampler);
        const GLuint texture = assetTextures[static_cast<std::size_t>(index)];
        EXPECT_EQ(uniformInt(scene.rayMarchShader->program, sampler), static_cast<GLint>(texture));
        EXPECT_EQ(textureOnUnit(texture), texture);
    }
}
