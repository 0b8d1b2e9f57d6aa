// The g-buffer warehouse: its seeded light list, its g-buffer, and a frame drawn over fixtures
// (a two-mesh building, six flat sky faces) and without them.
#include <gtest/gtest.h>

#include <assimp/matrix4x4.h>

#include "audio/music.h"
#include "render/asset_textures.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/unused/gbuffer_warehouse_scene.h"
#include "scenes/unused/geometry_buffer.h"
#include "tests/support/geometry_buffer_checks.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/gbuffer_warehouse_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/uniform_values.h"
#include "tests/support/warehouse_fixtures.h"

namespace {
using namespace gbuffer_warehouse_fixtures;
const char* const folder = "gbuffer_warehouse";

void renderFrame(GBufferWarehouseScene& scene) { scene.render(fbos, rtTextures, assetTextures); }

float depthAt(GLuint texture, int x, int y) {
    std::vector<float> depth(static_cast<std::size_t>(RenderParams.renderWidth) * RenderParams.renderHeight);
    glGetTextureImage(texture, 0, GL_DEPTH_COMPONENT, GL_FLOAT, static_cast<GLsizei>(depth.size() * sizeof(float)),
                      depth.data());
    return depth[static_cast<std::size_t>(y) * RenderParams.renderWidth + x];
}

// The depth texture as a depth copy leaves it, holding one value everywhere.
void fillDepth(GLuint texture, float value) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, RenderParams.renderWidth, RenderParams.renderHeight, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glClearTexImage(texture, 0, GL_DEPTH_COMPONENT, GL_FLOAT, &value);
}

float brightness(glm::vec3 colour) { return colour.r + colour.g + colour.b; }

void expectNear(glm::vec3 actual, glm::vec3 expected) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], 1e-5f) << "component " << c;
}

// Where the wall and the floor show in the scene picture (900 x 506, bottom row first).
constexpr int wallX = 530, wallY = 306;
constexpr int floorX = 450, floorY = 60;
constexpr int backgroundX = 450, backgroundY = 480;
}  // namespace

TEST(WarehouseLightLayout, FollowsTheCLibrarySequenceSeededWith13) {
    struct Case {
        std::size_t light;
        glm::vec3 position;
        glm::vec3 colour;
    };
    std::vector<glm::vec3> positions, colours;
    appendSeededLights(32, positions, colours);
    ASSERT_EQ(positions.size(), 32u);
    ASSERT_EQ(colours.size(), 32u);
    for (const Case& c : {Case{0, {1.86f, 0.56f, 2.76f}, {0.74f, 0.86f, 0.88f}},
                          Case{1, {0.54f, 1.94f, 2.58f}, {0.615f, 0.65f, 0.865f}}}) {
        SCOPED_TRACE(c.light);
        expectNear(positions[c.light], c.position);
        expectNear(colours[c.light], c.colour);
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(positions[i].x >= -3.0f && positions[i].x <= 2.94f && positions[i].y >= -4.0f &&
                    positions[i].y <= 1.94f && positions[i].z >= -3.0f && positions[i].z <= 2.94f);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(colours[i], glm::vec3(0.5f))) &&
                    glm::all(glm::lessThanEqual(colours[i], glm::vec3(0.995f))));
    }

    // Each call reseeds: a second list starts over, and no count gives no light.
    std::vector<glm::vec3> again, againColours;
    appendSeededLights(2, again, againColours);
    EXPECT_EQ(again, std::vector<glm::vec3>(positions.begin(), positions.begin() + 2));
    std::vector<glm::vec3> none, noColours;
    appendSeededLights(0, none, noColours);
    EXPECT_TRUE(none.empty() && noColours.empty());
}

// The whole scene over its fixtures: set-up messages, the g-buffer as laid out, the light list,
// one frame (sky, lit building, mirrored floor, composite, chain) and the depth copy that only
// depth of field asks for.
TEST(GBufferWarehouseScene, DrawsTheLitBuildingOverItsFixtures) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    writeAllFixtures(scratch);

    GBufferWarehouseScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        const std::string& out = capture.out();
        EXPECT_NE(out.find("\n\n##### MESH COUNT: 2\n  mesh:Wall vertices:6\n  mesh:Sign vertices:6\n"
                           "  vertices count: 12\n\n\n"),
                  std::string::npos)
            << out;
        EXPECT_EQ(occurrences(out, "Framebuffer not complete!"), 0);
        EXPECT_EQ(occurrences(out, "Cubemap texture failed to load"), 0);
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());

    expectGeometryBufferLayout(scene.gBuffer, scene.gPosition, scene.gNormal, scene.gAlbedoSpec, GL_RGBA16F);
    EXPECT_EQ(uniformInt(scene.lightingShader->program, "gPosition"), 0);
    EXPECT_EQ(uniformInt(scene.lightingShader->program, "gNormal"), 1);
    EXPECT_EQ(uniformInt(scene.lightingShader->program, "gAlbedoSpec"), 2);

    ASSERT_EQ(scene.lightPositions.size(), 32u);
    expectNear(scene.lightPositions[0], {1.86f, 0.56f, 2.76f});
    expectNear(scene.lightColors[0], {0.74f, 0.86f, 0.88f});
    expectNear(scene.lightPositions[1], {0.54f, 1.94f, 2.58f});
    EXPECT_FALSE(scene.applyDof);

    // One frame as the window's last final output left the viewport.
    glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
    musicTime = 2.0f;
    const float marker = 0.25f;
    fillDepth(sceneDepthTexture, marker);
    OutputCapture lookups;
    renderFrame(scene);
    lookups.stop();
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(occurrences(lookups.err(), "Asset texture 79 "), 1) << "the lens dirt and the binding";
    EXPECT_FLOAT_EQ(depthAt(sceneDepthTexture, 450, 253), marker) << "no depth copy without depth of field";

    const Picture sky = show.target(5);
    const Picture lit = readTexture(sceneColorTexture);
    const Picture window = show.window();
    show.screenshot(sky, folder, "sky_target5");
    show.screenshot(lit, folder, "lit_scene");
    show.screenshot(window, folder, "window");
    EXPECT_TRUE(lit.allFinite());
    EXPECT_TRUE(window.allFinite());
    const glm::vec3 skyFront = miramarFaces()[frontFace].colour() * 0.35f;
    for (auto [x, y] : {std::pair{450, 253}, {5, 5}, {894, 500}}) {
        SCOPED_TRACE(testing::Message() << "sky at " << x << ", " << y);
        const glm::vec3 seen(sky.at(x, y));
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen[c], skyFront[c], 1e-3f) << "half floats";
    }
    // The wall is lit by some of the 32 lights; the floor mirrors the sky; the cleared
    // background shows the clear colour unlit.
    EXPECT_GT(brightness(glm::vec3(lit.at(wallX, wallY))), brightness(wallColour * 0.1f) + 0.05f);
    EXPECT_NEAR(lit.at(backgroundX, backgroundY).r, 0.1f, 0.01f);
    EXPECT_GT(lit.at(floorX, floorY).b, lit.at(floorX, floorY).r) << "the blue front face mirrored";
    EXPECT_GT(window.pixelsUnlike(window.at(640, 360)), window.width * window.height / 4);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], SceneHarness::windowWidth) << "the final output ends at the window";
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));

    // With depth of field the lighting pass's depth is copied and the composite blurs by it.
    scene.applyDof = true;
    renderFrame(scene);
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_NE(depthAt(sceneDepthTexture, 450, 253), marker);
    EXPECT_TRUE(show.target(0).allFinite());
    EXPECT_TRUE(show.window().allFinite());
    show.screenshot(show.window(), folder, "window_depth_of_field");

    // A second object gets the same lights; a g-buffer of no size is reported and kept.
    GBufferWarehouseScene other;
    const int renderWidth = RenderParams.renderWidth;
    {
        OutputCapture capture;
        other.loadShaders(false);
        RenderParams.renderWidth = 0;
        other.setupGBuffer();
        RenderParams.renderWidth = renderWidth;
        EXPECT_EQ(occurrences(capture.out(), "Framebuffer not complete!\n"), 1);
    }
    EXPECT_EQ(other.lightPositions, scene.lightPositions);
    EXPECT_EQ(other.lightColors, scene.lightColors);
    EXPECT_NE(glCheckNamedFramebufferStatus(other.gBuffer, GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    show.glErrors();

    // Without lights only "viewPos" reaches the lighting program, and the wall shows ambient only.
    GBufferWarehouseScene unlit;
    unlit.lightCount = 0;
    {
        OutputCapture quiet;
        unlit.init(0);
    }
    EXPECT_TRUE(unlit.lightPositions.empty() && unlit.lightColors.empty());
    renderFrame(unlit);
    EXPECT_TRUE(show.glErrors().empty());
    expectNear(uniformValue<glm::vec3>(unlit.lightingShader->program, "viewPos"), unlit.camera.position);
    expectNear(uniformValue<glm::vec3>(unlit.lightingShader->program, "lights[0].Color"), glm::vec3(0.0f));
    expectNear(uniformValue<glm::vec3>(unlit.lightingShader->program, "lights[0].Position"), glm::vec3(0.0f));
    const Picture ambientOnly = readTexture(sceneColorTexture);
    show.screenshot(ambientOnly, folder, "lit_scene_without_lights");
    EXPECT_NEAR(brightness(glm::vec3(ambientOnly.at(wallX, wallY))), brightness(wallColour * 0.1f), 0.01f);
    EXPECT_LT(brightness(glm::vec3(ambientOnly.at(wallX, wallY))), brightness(glm::vec3(lit.at(wallX, wallY))));

    // Hot reload: the base's reload of the scene's and the post-processing programs, both once
    // more, then "RELOADED!".
    expectHotReloadRebuilds(scene, {&scene.modelShader, &scene.skyboxShader, &scene.dofShader, &scene.floorShader,
                                    &scene.gBufferShader, &scene.lightingShader, &scene.effectMixShader,
                                    &scene.passThroughShader, &scene.greetzFloorShader});
}

// Without the model and sky files, and without any shader file, set-up reports what is missing
// and the frame is still drawn.
TEST(GBufferWarehouseScene, ReportsMissingFilesAndDrawsOn) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    expectDrawnWithoutFiles<GBufferWarehouseScene>(
        show, folder, {builtInShaders, writeBuilding},
        {"##### MESH COUNT: 0\n", "Cubemap texture failed to load at path: ./textures/skyboxes/miramar/miramar_lf.png",
         "Cubemap texture failed to load at path: ./textures/skyboxes/miramar/miramar_bk.png"},
        {"ERROR::SHADER_COMPILATION_ERROR of type: ", "##### MESH COUNT: 2\n"});
}
