// The noise particle scene: its set-up (floor, particles, logo particles, billboard program), the
// first frame's 5119 particles over the floor, the swaying camera, the step after a seek back, the
// final pass to the window, and the logo particles' swapped attraction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "render/shader.h"
#include "scenes/unused/noise_particle_scene.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/kept_scenes.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/noise_particle_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/scratch_working_folder.h"
#include "tests/support/unused_scene_frame.h"
#include "tests/support/vertex_layout.h"

namespace {
using namespace noise_particle_fixtures;
const char* const screenshots = "noise_particle_scene";
constexpr double pi = 3.14159265359;
constexpr int liveParticles = ParticleSystem::maxParticles - 1;
const glm::vec4 darkGrey(0.1f, 0.1f, 0.1f, 1.0f);

glm::vec3 swayedCamera(float t) {
    return {static_cast<float>(0.5 * std::cos(0.25 * t)), 0.25f, static_cast<float>(4.5 + 0.75 * std::sin(0.5 * pi * t))};
}
}  // namespace

// Set-up builds every program from its file, the floor's vertex array and the logo particles from
// the logo image. The first frame spawns 5119 particles and draws them as points over the floor's
// two triangles, then the window's two; it leaves point sizes to the program, blending off and
// the window bound.
TEST(NoiseParticleScene, FirstFrameDrawsTheParticlesOverTheFloorAndEndsInTheWindow) {
    NoiseParticleScene& scene = newSceneKeptForTheRun<NoiseParticleScene>();
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder folder;
    folder.addBuiltInShaders(builtInShaders);
    writeLogo(folder);
    {
        OutputCapture capture;
        scene.init(0);
        EXPECT_EQ(capture.err(), "");
    }
    EXPECT_EQ(scene.logoParticles.particles.size(), 2u);
    EXPECT_EQ(boundVertexArray(), 0);
    EXPECT_EQ(enabledAttributes(scene.floorVao), (std::vector<AttributeLayout>{{3, 20, 0}, {2, 20, 12}}));
    // Position and texture coordinate of the floor's six corners.
    const std::vector<float> floorCorners{25,  -0.5f, 25,  2, 0,
                                          -25, -0.5f, 25,  0, 0,
                                          -25, -0.5f, -25, 0, 2,
                                          25,  -0.5f, 25,  2, 0,
                                          -25, -0.5f, -25, 0, 2,
                                          25,  -0.5f, -25, 2, 2};
    EXPECT_EQ(bufferContents<float>(scene.floorVbo), floorCorners);
    GLint billboardLinked = 0;  // three stages, one of them geometry
    glGetProgramiv(scene.billboardRenderer.billboardShader->program, GL_LINK_STATUS, &billboardLinked);
    EXPECT_TRUE(billboardLinked);
    EXPECT_NE(scene.particleRenderer.vbo, 0u);
    EXPECT_EQ(scene.object1Scale, glm::vec3(1.0f));
    EXPECT_NEAR(scene.camera.yaw, -76.9f, 1e-6f);
    EXPECT_NEAR(scene.camera.pitch, 11.4f, 1e-6f);
    EXPECT_EQ(show.glErrors(), std::vector<GLenum>{});

    const float t = 2.0f;
    const GLuint primitives = primitivesDrawn([&] { renderUnusedScene(scene, t); });
    EXPECT_EQ(show.glErrors(), std::vector<GLenum>{});
    EXPECT_EQ(scene.particleRenderer.particles().alive(), liveParticles);
    EXPECT_EQ(primitives, static_cast<GLuint>(liveParticles + 2 + 2));
    EXPECT_EQ(scene.lastTime, t);
    EXPECT_LT(glm::distance(scene.camera.position, swayedCamera(t)), 1e-6f);

    EXPECT_TRUE(glIsEnabled(GL_PROGRAM_POINT_SIZE));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(glInteger(GL_DRAW_FRAMEBUFFER_BINDING), 0);
    EXPECT_EQ(clearColour(), (std::vector<float>{1.0f, 0.2f, 0.8f, 1.0f}));
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], SceneHarness::windowWidth);
    EXPECT_EQ(viewport[3], SceneHarness::windowHeight);
    for (int index : {2, 41}) EXPECT_EQ(textureOnUnit(assetTextures[index]), assetTextures[index]) << index;

    const Picture picture = show.target(0);
    const Picture window = show.window();
    show.screenshot(picture, screenshots, "first_frame");
    show.screenshot(window, screenshots, "window");
    EXPECT_TRUE(picture.allFinite());
    // The floor fills the bottom, lighter than the clear grey above it, where the particles fly.
    const int bottom = picture.height / 10;
    EXPECT_GT(picture.mean(0, 0, picture.width, bottom).r, darkGrey.r + 0.1f);
    Picture sky = picture;
    sky.pixels.erase(sky.pixels.begin(), sky.pixels.begin() + picture.width * picture.height / 3);
    sky.height -= picture.height / 3;
    EXPECT_GT(sky.pixelsUnlike(darkGrey, 0.05f), 1000);
    // A second later the particles have spread.
    for (int frame = 1; frame <= 30; ++frame) renderUnusedScene(scene, t + static_cast<float>(frame) / 30.0f);
    const Picture later = show.target(0);
    show.screenshot(later, screenshots, "one_second_later");
    EXPECT_TRUE(later.allFinite());
    EXPECT_GT(later.pixelsUnlike(picture, 0.05f), 1000);
    // The window: the picture inside a border.
    EXPECT_GT(window.pixelsUnlike(glm::vec4(1.0f, 0.2f, 0.8f, 1.0f), 0.05f), window.width * window.height * 9 / 10);
}

// Seeking back gives a negative step: the particles gain its length in life and the frame still
// draws. Emptying the pool makes the next frame spawn 5119 again. Without its shader files the
// scene reports each one and still runs its frame.
TEST(NoiseParticleScene, SeekBackStepsNegativelyResetSpawnsAfreshAndMissingFilesAreReported) {
    NoiseParticleScene& sceneWithoutLogo = newSceneKeptForTheRun<NoiseParticleScene>();
    NoiseParticleScene& sceneWithoutFiles = newSceneKeptForTheRun<NoiseParticleScene>();
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder folder;
    folder.addBuiltInShaders(builtInShaders);
    {
        OutputCapture capture;
        sceneWithoutLogo.init(0);
        EXPECT_NE(capture.out().find("./textures/plogo.png"), std::string::npos) << capture.out();
    }
    EXPECT_TRUE(sceneWithoutLogo.logoParticles.particles.empty());

    // Two short steps forward leave every particle alive; the seek back steps each one by
    // (0.1 - 0.3) x 0.5 = -0.1 in place, so each gains that much life.
    renderUnusedScene(sceneWithoutLogo, 0.2f);
    renderUnusedScene(sceneWithoutLogo, 0.3f);
    const ParticleSystem& pool = sceneWithoutLogo.particleRenderer.particles();
    ASSERT_EQ(pool.alive(), liveParticles);
    std::vector<float> lives;
    for (int i = 0; i < pool.alive(); ++i) lives.push_back(pool.particles()[i].life);
    renderUnusedScene(sceneWithoutLogo, 0.1f);
    EXPECT_EQ(sceneWithoutLogo.lastTime, 0.1f);
    ASSERT_EQ(pool.alive(), liveParticles);
    const float step = (0.1f - 0.3f) * 0.5f;
    int unlike = 0;
    for (int i = 0; i < pool.alive(); ++i) unlike += pool.particles()[i].life != lives[static_cast<std::size_t>(i)] - step;
    EXPECT_EQ(unlike, 0);
    const Picture picture = show.target(0);
    show.screenshot(picture, screenshots, "after_seek_back");
    EXPECT_TRUE(picture.allFinite());
    EXPECT_EQ(show.glErrors(), std::vector<GLenum>{});

    sceneWithoutLogo.resetParticles();
    EXPECT_EQ(pool.alive(), 0);
    renderUnusedScene(sceneWithoutLogo, 0.2f);  // one step of (0.2 - 0.1) x 0.5 since the spawn
    EXPECT_EQ(pool.alive(), liveParticles);
    int notFresh = 0;
    for (int i = 0; i < pool.alive(); ++i)
        notFresh += std::abs(pool.particles()[i].maxLife - pool.particles()[i].life - 0.05f) > 1e-5f;
    EXPECT_EQ(notFresh, 0);

    ScratchWorkingFolder withoutFiles(ScratchWorkingFolder::ShaderFiles::absent);
    withoutFiles.addBuiltInShaders(builtInShaders);
    OutputCapture capture;
    sceneWithoutFiles.init(0);
    renderUnusedScene(sceneWithoutFiles, 1.0f);
    finishShaderBuilds();
    capture.stop();
    for (const char* file : {"./shaders/particles/part2.vs", "./shaders/particles/part2_ps.fs", "./shaders/colors_vtx.glsl",
                             "./shaders/colors_fs.glsl", "./shaders/postprocessors/amigaborders_tonemap.glsl",
                             "./shaders/particles/billboard.vs", "./shaders/particles/billboard.fs"}) {
        SCOPED_TRACE(file);
        EXPECT_NE(capture.err().find(std::string("\nFile: ") + file + "\n"), std::string::npos);
    }
    EXPECT_EQ(sceneWithoutFiles.particleRenderer.particles().alive(), liveParticles);
    EXPECT_TRUE(show.window().allFinite());
}

// attractLogoParticles(a, b) draws the logo particles towards (b, a); updating them changes
// nothing.
TEST(NoiseParticleScene, AttractionTakesItsArgumentsTheOtherWayRound) {
    NoiseParticleScene unset;
    unset.logoParticles.particles.resize(3);
    unset.logoParticles.particles[0].x = 100;
    unset.logoParticles.particles[1].y = 40;
    unset.logoParticles.particles[2].x = -30;
    unset.logoParticles.particles[2].y = 70;
    const float a = 10.0f, b = 25.0f;

    LogoParticles expected = unset.logoParticles;
    expected.attract(b, a, 16.0f);
    LogoParticles unswapped = unset.logoParticles;
    unswapped.attract(a, b, 16.0f);
    unset.updateLogoParticles();
    unset.attractLogoParticles(a, b);
    for (std::size_t i = 0; i < expected.particles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(unset.logoParticles.particles[i].velocity, expected.particles[i].velocity);
        EXPECT_NE(unset.logoParticles.particles[i].velocity, unswapped.particles[i].velocity);
        EXPECT_EQ(unset.logoParticles.particles[i].x, expected.particles[i].x);
    }
}
