// The sci-fi buildings warehouse: set-up and frames over fixtures (a wall, six shaded sky faces) and
// without them; the building through the quaternion camera, the sky picture through the yaw/pitch
// camera, the combine of both, and the chain whose bloom and anti-aliasing follow the flags.
#include <gtest/gtest.h>

#include <assimp/matrix4x4.h>
#include <glm/glm.hpp>

#include <cmath>
#include <tuple>
#include <utility>

#include "render/asset_textures.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/unused/sci_fi_buildings_scene.h"
#include "tests/support/marker_program.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/sci_fi_buildings_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/uniform_values.h"
#include "tests/support/unused_scene_frame.h"
#include "tests/support/warehouse_fixtures.h"

namespace {
using namespace sci_fi_buildings_fixtures;
const char* const folder = "sci_fi_buildings";
constexpr int skyTarget = 4;
constexpr int backFace = 5;  // -z, what the yaw/pitch camera looks at
const glm::vec3 sceneClearColour(0.1f);

void renderFrame(SciFiBuildingsScene& scene) { scene.render(fbos, rtTextures, assetTextures); }

// A combine program that shows "renderTexture" on the left half and "renderTexture2" on the right.
std::unique_ptr<Shader> halvesProgram(const ScratchWorkingFolder& scratch) {
    scratch.write("./shaders/halves.fs", R"(#version 330 core
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform sampler2D renderTexture2;
uniform vec2 resolution;
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    FragColor = uv.x < 0.5 ? texture(renderTexture, uv) : texture(renderTexture2, uv);
}
)");
    return std::make_unique<Shader>("./shaders/screenquad_vtx.glsl", "./shaders/halves.fs", "", true);
}

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "component " << c;
}

// The sky's colour at a pixel of the sky picture, its skybox program drawing the face at 0.35. The
// yaw/pitch camera looks along -z through 45 degrees at the middle of the back face; the cube map
// shows that face mirrored and the loader flips each face upside down, so the picture's top right
// shows the face's bottom left (texel centres at whole numbers, the file's top row 0).
glm::vec3 skySeenAt(const Picture& sky, int x, int y) {
    const float halfHeight = std::tan(glm::radians(22.5f));
    const glm::vec2 fromMiddle = (glm::vec2(x, y) + 0.5f) / glm::vec2(sky.width, sky.height) * 2.0f - 1.0f;
    const glm::vec2 direction = fromMiddle * glm::vec2(halfHeight * static_cast<float>(sky.width) / sky.height, halfHeight);
    const glm::vec2 texel = 0.5f * (1.0f + glm::vec2(-direction.x, direction.y)) * static_cast<float>(skyFaceSize) - 0.5f;
    return miramarFaces()[backFace].colour() * skyShade(texel.x, texel.y) * 0.35f;
}
}  // namespace

TEST(SciFiBuildingsScene, CombinesTheSkyAndTheBuildingBeforeItsChain) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    scratch.addBuiltInShaders(builtInShaders);
    writeBuilding(scratch);
    writeSky(scratch);

    SciFiBuildingsScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        EXPECT_EQ(occurrences(capture.out(), "MESH COUNT"), 0) << "no mesh report";
        EXPECT_EQ(occurrences(capture.out(), "Cubemap texture failed to load"), 0);
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());
    // What its passes read, set as the family sets it.
    EXPECT_EQ(scene.object1Scale, glm::vec3(0.5f));
    EXPECT_EQ(scene.quatCamera.position, glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(scene.quatCamera.lookAt, glm::vec3(0.0f));
    EXPECT_EQ(scene.pointLightPosition[0], glm::vec3(0.7f, 0.2f, 2.0f));
    EXPECT_EQ(scene.camera.position, glm::vec3(0.8246f, 0.257809f, -1.09031f));

    // A frame as the window's last final output left the viewport.
    glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
    renderFrame(scene);
    EXPECT_TRUE(show.glErrors().empty());
    expectLeftAtTheWindow();
    EXPECT_EQ(textureOnUnit(assetTextures[36]), assetTextures[36]);
    const Picture building = readTexture(sceneColorTexture);
    show.screenshot(building, folder, "scene");
    show.screenshot(show.window(), folder, "window");
    EXPECT_TRUE(building.allFinite());
    EXPECT_TRUE(show.window().allFinite());
    // The lit wall in the middle, the clear colour round it (no sky in this pass).
    EXPECT_GT(building.at(450, 240).r, 0.2f);
    expectNear(glm::vec3(building.at(5, 500)), sceneClearColour, 1e-3f);
    EXPECT_EQ(uniformInt(scene.passThroughShader->program, "renderTexture"), static_cast<GLint>(rtTextures[skyTarget]));

    // The chain: bloom and anti-aliasing only while their flags are set, the chroma blur always.
    TempDir dir;
    struct Case {
        const char* name;
        bool flags;
        Shader** program;
        bool reachesWindow;
    };
    for (const Case& c : {Case{"bloom", true, &bloomCompositionShader, true}, Case{"fxaa", true, &fxaaShader, true},
                          Case{"chroma_blur", true, &chromaBlurShader, true},
                          Case{"bloom_cleared", false, &bloomCompositionShader, false},
                          Case{"fxaa_cleared", false, &fxaaShader, false},
                          Case{"chroma_blur_flags_cleared", false, &chromaBlurShader, true}}) {
        SCOPED_TRACE(c.name);
        MarkerProgram marker(c.program, dir);
        scene.applyBloom = scene.applyFxaa = c.flags;
        renderFrame(scene);
        EXPECT_EQ(markerReachedWindow(show.window()), c.reachesWindow);
    }
    usePackedResources = false;

    // With both cleared the sky picture is left as drawn, and the combine shows it alone: the
    // built-in pass-through program reads only "renderTexture".
    renderFrame(scene);
    EXPECT_TRUE(show.glErrors().empty());
    const Picture sky = show.target(skyTarget);
    const Picture combined = show.target(0);
    show.screenshot(sky, folder, "sky_target4");
    show.screenshot(show.window(), folder, "window_without_bloom_and_fxaa");
    for (auto [x, y] : {std::pair{450, 253}, {150, 60}, {750, 60}, {150, 440}, {750, 440}}) {
        SCOPED_TRACE(testing::Message() << "sky at " << x << ", " << y);
        expectNear(glm::vec3(sky.at(x, y)), skySeenAt(sky, x, y), 2e-3f);
    }
    EXPECT_EQ(combined.pixelsUnlike(sky, 1e-3f), 0);

    // The combine gets both pictures: the sky as "renderTexture", the building as "renderTexture2".
    std::unique_ptr<Shader> halves = halvesProgram(scratch);
    std::swap(scene.passThroughShader, halves);
    renderFrame(scene);
    std::swap(scene.passThroughShader, halves);
    EXPECT_TRUE(show.glErrors().empty());
    const Picture both = show.target(0);
    show.screenshot(both, folder, "combine_sky_left_building_right");
    for (auto [x, y, from] : {std::tuple{200, 253, &sky}, {700, 253, &building}, {440, 100, &sky}, {460, 100, &building}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        expectNear(glm::vec3(both.at(x, y)), glm::vec3(from->at(x, y)), 2e-3f);
    }
}

// Without the model and sky files, and without any shader file, set-up reports what is missing
// and the frame is still drawn.
TEST(SciFiBuildingsScene, ReportsMissingFilesAndDrawsOn) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    expectDrawnWithoutFiles<SciFiBuildingsScene>(
        show, folder, {builtInShaders, writeBuilding},
        {"---IMPORT ERROR:", "Cubemap texture failed to load at path: ./textures/skyboxes/miramar/miramar_dn.png"},
        {"ERROR::SHADER_COMPILATION_ERROR of type: "});
}
