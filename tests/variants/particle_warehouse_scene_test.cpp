// The particle warehouse: the grid's motion and the particle pool's search on the CPU, then the
// scene's set-up and frames over fixtures (a wall, six flat sky faces) and without them.
#include <gtest/gtest.h>

#include <assimp/matrix4x4.h>

#include <cmath>

#include "audio/music.h"
#include "render/asset_textures.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/unused/particle_warehouse_scene.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/particle_warehouse_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/uniform_values.h"
#include "tests/support/vertex_layout.h"
#include "tests/support/warehouse_fixtures.h"

namespace {
using namespace particle_warehouse_fixtures;
const char* const folder = "particle_warehouse";
constexpr int instanceCount = 27000;

void renderFrame(ParticleWarehouseScene& scene) { scene.render(fbos, rtTextures, assetTextures); }

std::vector<float> depthPicture() {
    std::vector<float> depth(static_cast<std::size_t>(RenderParams.renderWidth) * RenderParams.renderHeight);
    glGetTextureImage(sceneDepthTexture, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                      static_cast<GLsizei>(depth.size() * sizeof(float)), depth.data());
    return depth;
}

GLint attributeDivisor(GLuint vao, GLuint location) {
    GLint divisor = -1;
    glGetVertexArrayIndexediv(vao, location, GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &divisor);
    return divisor;
}

GLint elementBuffer(GLuint vao) {
    GLint buffer = 0;
    glGetVertexArrayiv(vao, GL_ELEMENT_ARRAY_BUFFER_BINDING, &buffer);
    return buffer;
}

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-6f) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "component " << c;
}
}  // namespace

TEST(ParticleWarehouseMotion, WavesEachInstanceFromItsGridPositionAndTheMusicTime) {
    struct Case {
        glm::vec3 base;
        glm::vec3 atZero;  // (x cos i 0.1, y sin 2i 0.1, y sin 2.5i cos i 0.52)
    };
    const std::vector<Case> cases = {
        {{2.0f, 3.0f, 5.0f}, {0.2f, 0.0f, 0.0f}},
        {{-14.0f, -15.0f, -15.0f}, {-0.7564232f, -1.3639461f, -2.5221759f}},
        {{4.0f, 0.0f, 9.0f}, {-0.1664587f, 0.0f, 0.0f}},  // the depth follows y, not z
    };
    ParticleWarehouseScene scene;
    for (const Case& c : cases) scene.particleBasePositions.push_back(c.base);
    musicTime = 0.0f;
    scene.animateParticles();
    ASSERT_EQ(scene.particlePositions.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(scene.particlePositions[i], cases[i].atZero);
    }

    // An instance whose grid y is 0 moves only along x, whatever the time; nothing accumulates.
    for (float seconds : {1.5f, 37.25f, 200.0f}) {
        SCOPED_TRACE(seconds);
        musicTime = seconds;
        scene.animateParticles();
        EXPECT_EQ(scene.particlePositions[2].y, 0.0f);
        EXPECT_EQ(scene.particlePositions[2].z, 0.0f);
        const double phase = seconds * 0.125 * 3.14159265359;
        EXPECT_NEAR(scene.particlePositions[2].x, 4.0 * std::cos(2.0 + phase) * 0.1, 1e-6);
    }
    musicTime = 0.0f;
    scene.animateParticles();
    expectNear(scene.particlePositions[1], cases[1].atZero);
}

TEST(ParticleWarehousePool, FindsTheFirstDeadRecordFromTheLastOneUsed) {
    struct Case {
        const char* name;
        std::vector<float> lives;
        int particleCount;
        int lastUsed;
        int found;
        int lastUsedAfter;
    };
    const std::vector<Case> cases = {
        {"the scene's own empty pool", {}, 0, 0, 0, 0},
        {"all alive, a life of 0 counts as alive", {0.0f, 1.0f, 0.5f}, 3, 1, 0, 1},
        {"the last one used is dead", {1.0f, -1.0f, -1.0f}, 3, 2, 2, 2},
        {"dead after the last one used", {1.0f, 1.0f, -0.5f, -1.0f}, 4, 1, 2, 2},
        {"dead only before it", {-1.0f, 1.0f, 1.0f}, 3, 1, 0, 0},
        {"a dead record beyond the count is not searched", {1.0f, 1.0f, -1.0f}, 2, 0, 0, 0},
        {"a count beyond the pool", {1.0f, -1.0f}, 10, 0, 1, 1},
        {"the last one used beyond the pool", {-1.0f, 1.0f}, 2, 7, 0, 0},
        {"the last one used below 0", {1.0f, -1.0f}, 2, -3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleWarehouseScene scene;
        for (float life : c.lives) scene.particles.push_back({.life = life});
        scene.particleCount = c.particleCount;
        scene.lastUsedParticle = c.lastUsed;
        EXPECT_EQ(scene.firstUnusedParticle(), c.found);
        EXPECT_EQ(scene.lastUsedParticle, c.lastUsedAfter);
    }
}

// Set-up messages, the instanced grid and its buffers, and frames: the sky picture, the lit wall,
// the additive particles that write no depth, and the state drawParticles leaves.
TEST(ParticleWarehouseScene, DrawsTheBuildingSkyAndWavingGrid) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    scratch.addBuiltInShaders(builtInShaders);
    writeBuilding(scratch);
    writeMiramarFaces(scratch);

    ParticleWarehouseScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        const std::string& out = capture.out();
        EXPECT_NE(out.find("\n\n##### MESH COUNT: 1\n  mesh:Front vertices:6\n  vertices count: 6\n\n\n"
                           "min x:999.9\nmax x:-999.9\nmin y:999.9\nmax y:-999.9\nmin z:999.9\nmax z:-999.9\n"),
                  std::string::npos)
            << out;
        EXPECT_EQ(occurrences(out, "Cubemap texture failed to load"), 0);
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());

    // The grid: c innermost as x, a outermost as y, b as z; a random angle and a number each.
    ASSERT_EQ(scene.particleBasePositions.size(), static_cast<std::size_t>(instanceCount));
    const auto positions = bufferContents<glm::vec3>(scene.particlePositionBuffer);
    const auto angles = bufferContents<float>(scene.particleAngleBuffer);
    const auto numbers = bufferContents<float>(scene.particleIndexBuffer);
    ASSERT_EQ(positions.size(), static_cast<std::size_t>(instanceCount));
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(instanceCount));
    struct Instance {
        std::size_t index;
        glm::vec3 grid;
    };
    for (const Instance& i : {Instance{0, {-15, -15, -15}}, Instance{1, {-14, -15, -15}}, Instance{30, {-15, -15, -14}},
                              Instance{900, {-15, -14, -15}}, Instance{26999, {14, 14, 14}}}) {
        SCOPED_TRACE(i.index);
        EXPECT_EQ(positions[i.index], i.grid);
        EXPECT_EQ(numbers[i.index], static_cast<float>(i.index));
    }
    EXPECT_TRUE(std::all_of(angles.begin(), angles.end(), [](float a) { return a >= 0.0f && a < 3.1416f; }));
    EXPECT_GT(*std::max_element(angles.begin(), angles.end()) - *std::min_element(angles.begin(), angles.end()), 3.0f);
    EXPECT_EQ(enabledAttributes(scene.particleVao),
              (std::vector<AttributeLayout>{{3, 20, 0}, {2, 20, 12}, {3, 12, 0}, {1, 4, 0}, {1, 4, 0}}));
    for (GLuint location = 0; location < 5; ++location)
        EXPECT_EQ(attributeDivisor(scene.particleVao, location), location < 2 ? 0 : 1) << location;
    EXPECT_EQ(bufferContents<unsigned int>(static_cast<GLuint>(elementBuffer(scene.particleVao))),
              (std::vector<unsigned int>{0, 1, 3, 1, 2, 3}));
    EXPECT_EQ(boundVertexArray(), 0);

    // A frame as the window's last final output left the viewport; the missing assets 77, 79
    // and 81 are reported once however often they are asked for.
    glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
    musicTime = 6.0f;
    // The fixed lights read no light track.
    RenderParams.pl1_pos_x = 99.0f;
    RenderParams.pl1_state = 0.0f;
    OutputCapture lookups;
    renderFrame(scene);
    renderFrame(scene);
    lookups.stop();
    EXPECT_TRUE(show.glErrors().empty());
    for (const char* asset : {"Asset texture 77 ", "Asset texture 79 ", "Asset texture 81 "})
        EXPECT_EQ(occurrences(lookups.err(), asset), 1) << asset;
    expectNear(uniformValue<glm::vec3>(scene.modelShader->program, "pointLights[0].position"), scene.pointLightPosition[0]);
    EXPECT_EQ(uniformInt(scene.modelShader->program, "pointLights[0].isactive"), 1);
    expectNear(uniformValue<glm::vec3>(scene.modelShader->program, "viewPos"), scene.quatCamera.position);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_RASTERIZER_DISCARD));
    GLboolean depthMask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    EXPECT_TRUE(depthMask);
    EXPECT_EQ(bufferContents<glm::vec3>(scene.particlePositionBuffer), scene.particlePositions) << "uploaded each frame";
    EXPECT_NE(scene.particlePositions, scene.particleBasePositions);

    const Picture sky = show.target(5);
    const Picture withParticles = readTexture(sceneColorTexture);
    const std::vector<float> depthWithParticles = depthPicture();
    const Picture window = show.window();
    show.screenshot(sky, folder, "sky_target5");
    show.screenshot(withParticles, folder, "scene");
    show.screenshot(window, folder, "window");
    EXPECT_TRUE(withParticles.allFinite());
    EXPECT_TRUE(window.allFinite());
    // Above the horizon's haze the sky is the front face, dimmed; the wall is lit.
    const glm::vec3 skyFront = miramarFaces()[frontFace].colour() * 0.35f;
    const glm::vec4 skyTop = sky.at(450, 500);
    EXPECT_GT(skyTop.b, skyTop.r + 0.1f);
    EXPECT_NEAR(skyTop.b, skyFront.b, 0.05f);
    const glm::vec4 wall = withParticles.mean(430, 130, 470, 150);
    EXPECT_GT(wall.r + wall.g + wall.b, 0.4f * 1.1f) << "more than the ambient light";

    // Depth of field, focused at 1 m, blurs the wall 4 m away and stays free of NaN.
    const Picture sharp = show.target(0);
    RenderParams.focalDepth = 1.0f;
    RenderParams.focalLength = 12.0f;
    RenderParams.fstop = 2.0f;
    scene.applyDof = true;
    renderFrame(scene);
    EXPECT_TRUE(show.glErrors().empty());
    const Picture blurred = show.target(0);
    EXPECT_TRUE(blurred.allFinite());
    EXPECT_GT(blurred.pixelsUnlike(sharp, 0.05f), blurred.width * blurred.height / 20);
    EXPECT_NEAR(blurred.mean().b, sharp.mean().b, 0.02f) << "blurred, not changed";
    show.screenshot(show.window(), folder, "window_depth_of_field");

    // The same frame without instances: the particles only ever add light, and write no depth.
    scene.particleBasePositions.clear();
    renderFrame(scene);
    EXPECT_TRUE(show.glErrors().empty());
    const Picture withoutParticles = readTexture(sceneColorTexture);
    show.screenshot(withoutParticles, folder, "scene_without_particles");
    int brighter = 0, darker = 0;
    for (std::size_t i = 0; i < withParticles.pixels.size(); ++i) {
        const glm::vec4 added = withParticles.pixels[i] - withoutParticles.pixels[i];
        brighter += added.r + added.g + added.b > 0.02f;
        darker += std::min({added.r, added.g, added.b}) < -0.002f;
    }
    EXPECT_GT(brighter, withParticles.width * withParticles.height / 50);
    EXPECT_EQ(darker, 0);
    EXPECT_EQ(depthPicture(), depthWithParticles);

}

// Without the model and sky files, and without any shader file, set-up reports what is missing
// and the frame is still drawn.
TEST(ParticleWarehouseScene, ReportsMissingFilesAndDrawsOn) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    expectDrawnWithoutFiles<ParticleWarehouseScene>(
        show, folder, {builtInShaders, writeBuilding},
        {"##### MESH COUNT: 0\n", "Cubemap texture failed to load at path: ./textures/skyboxes/miramar/miramar_up.png"},
        {"ERROR::SHADER_COMPILATION_ERROR of type: ", "##### MESH COUNT: 1\n"});
}
