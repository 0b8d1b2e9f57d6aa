// The city scene: its camera path and interpolation, its GL error printer, its two-direction blur,
// and frames over fixtures (a building panel, a statue, billboards, six .tga sky faces) and
// without them: the building in the haze of the depth pass with the orb circling it, the depth
// carried into the precalc target for the depth-of-field composite, and the tone map to the window.
#include <gtest/gtest.h>

#include <assimp/matrix4x4.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <limits>

#include "render/embedded_shader_key.h"
#include "render/embedded_shader_table.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/unused/city_scene.h"
#include "scenes/unused/simple_geometry.h"
#include "sync/sync_tracks.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/city_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/uniform_values.h"
#include "tests/support/unused_scene_frame.h"
#include "tests/support/vertex_layout.h"
#include "tests/support/warehouse_fixtures.h"

namespace {
using namespace city_fixtures;
const char* const folder = "city_scene";

// The keys of the path, positions then (pitch, yaw).
const std::vector<glm::vec3> keyPositions = {
    {16.8757f, 1.22552f, 3.9614f},    {11.4867f, 0.514686f, 4.30313f},   {8.97524f, 0.108862f, 4.60523f},
    {8.97524f, 0.108862f, 4.60523f},  {7.97128f, -0.0754152f, 4.705f},   {3.92407f, 0.115161f, 3.28544f},
    {3.92407f, 0.115161f, 3.28544f},  {2.81512f, 0.104185f, 3.81043f},   {1.82875f, 0.265207f, 5.77166f},
    {1.82875f, 0.265207f, 5.77166f},  {1.02737f, 0.402911f, 6.04385f},   {-0.140551f, 0.638668f, 5.91637f},
    {-1.5522f, 0.773541f, 4.26039f},  {-3.1858f, 0.946242f, 3.09709f},   {-4.29774f, 0.468911f, 2.3331f},
    {-4.27824f, -0.0445119f, -4.40724f}, {-4.24133f, -0.0389572f, -5.90146f}, {-3.24783f, -0.107966f, -6.9767f},
    {-0.271653f, -0.131931f, -7.20364f}, {0.931581f, 0.550311f, -6.3135f}};
const std::vector<glm::vec2> keyAngles = {
    {-2.3499f, -179.203f}, {-12.0999f, -187.203f}, {-5.6499f, -225.203f}, {-5.6499f, -225.203f},
    {-6.9999f, -181.403f}, {9.9501f, -147.803f},   {9.9501f, -147.803f},  {1.85009f, -216.403f},
    {6.0501f, -266.503f},  {6.0501f, -266.503f},   {9.2001f, -198.503f},  {5.75009f, -152.903f},
    {11.6001f, -190.702f}, {4.5501f, -226.302f},   {-39.8499f, -450.802f}, {-0.849906f, -450.303f},
    {0.650094f, -447.703f}, {-8.49991f, -367.303f}, {22.8501f, -374.003f}, {13.1001f, -335.203f}};

glm::mat4 sceneProjection() {
    const float aspect = static_cast<float>(RenderParams.windowWidth) / static_cast<float>(RenderParams.windowHeight);
    return glm::perspective(glm::radians(45.0f), aspect, 0.1f, 100.0f);
}

// Where a point of the world shows in the render-size pictures, and its depth-buffer value.
glm::vec3 projected(glm::vec3 world, Camera& camera) {
    return glm::project(world, camera.viewMatrix(), sceneProjection(),
                        glm::vec4(0, 0, RenderParams.renderWidth, RenderParams.renderHeight));
}

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "component " << c;
}

bool reddish(glm::vec4 colour) { return colour.r > 0.5f && colour.r > 3.0f * std::max(colour.g, colour.b); }

// A point on the panel half way up from its centre, where the orb never passes in front.
glm::vec3 panelPoint() {
    const glm::vec3 toCamera = glm::normalize(cameraPosition - buildingPlace);
    glm::mat4 turn = glm::rotate(glm::mat4(1.0f), std::atan2(toCamera.x, toCamera.z), glm::vec3(0.0f, 1.0f, 0.0f));
    turn = glm::rotate(turn, -std::asin(toCamera.y), glm::vec3(1.0f, 0.0f, 0.0f));
    return buildingPlace + 0.35f * glm::vec3(turn * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
}

// Where the orb circles the building at part time t (the scene's "lightPos" added to the offset).
glm::vec3 orbAt(float t) { return buildingPlace + glm::vec3(2.0f * std::sin(t), -0.3f, 1.5f * std::cos(t)); }
// The part time at which the orb is nearest the camera, and half a turn later, behind the panel.
constexpr float orbInFront = 0.422f;
constexpr float orbBehind = orbInFront + 3.14159265f;

// An error sequence the driver cannot hold at once: Mesa keeps one error until it is read. The
// printer takes a plain function, so the place read next lives beside it; a test starts it at 0.
constexpr GLenum fakeErrors[] = {GL_INVALID_ENUM, GL_INVALID_OPERATION, 0x1234, GL_NO_ERROR};
std::size_t fakeErrorsRead = 0;
GLenum nextFakeError() { return fakeErrors[fakeErrorsRead++]; }
}  // namespace

// Whole keys give the keys; before the first and past the last the ends hold; between the last
// two the curve leaves the last key along the one before it; one point is the whole path, none
// gives the origin, and a t that is not finite gives the first key.
TEST(CityScenePath, FollowsTheKeysAndHoldsItsEnds) {
    for (std::size_t k = 0; k < keyPositions.size(); ++k)
        EXPECT_EQ(CityScene::catmullRom(keyPositions, static_cast<float>(k)), keyPositions[k]) << "key " << k;
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float t;
        glm::vec3 expected;
    };
    const glm::vec3 first = keyPositions.front(), last = keyPositions.back(), beforeLast = keyPositions[18];
    const auto leavingLast = [&](float s) { return last + (beforeLast - last) * (2 * s * s - s * s * s - s) / 2.0f; };
    for (const Case& c : {Case{-1.0f, first}, Case{-7.5f, first}, Case{-1e30f, first}, Case{20.0f, last},
                          Case{23.5f, last}, Case{1e30f, last}, Case{19.25f, leavingLast(0.25f)},
                          Case{19.5f, leavingLast(0.5f)}, Case{19.9f, leavingLast(0.9f)}, Case{std::nanf(""), first},
                          Case{inf, first}, Case{-inf, first}}) {
        SCOPED_TRACE(c.t);
        expectNear(CityScene::catmullRom(keyPositions, c.t), c.expected, 1e-5f);
    }
    // Between two keys the curve lies between its neighbours' reach, not at either key.
    const glm::vec3 between = CityScene::catmullRom(keyPositions, 0.5f);
    EXPECT_GT(glm::distance(between, keyPositions[0]), 0.5f);
    EXPECT_GT(glm::distance(between, keyPositions[1]), 0.5f);

    const std::vector<glm::vec3> one = {{1.0f, -2.0f, 3.0f}};
    for (float t : {-3.0f, 0.0f, 0.5f, 7.0f}) EXPECT_EQ(CityScene::catmullRom(one, t), one[0]) << t;
    EXPECT_EQ(CityScene::catmullRom({}, 4.0f), glm::vec3(0.0f));

    struct Lerp {
        float a, b, f, expected;
    };
    for (const Lerp& l : {Lerp{2, 10, 0, 2}, Lerp{2, 10, 1, 10}, Lerp{2, 10, 0.25f, 4}, Lerp{-1, 1, 0.5f, 0},
                          Lerp{0, 10, 1.5f, 15}, Lerp{4, 4, 0.7f, 4}})
        EXPECT_FLOAT_EQ(city::lerp(l.a, l.b, l.f), l.expected) << l.a << " " << l.b << " " << l.f;
}

// Each pending error gives a line with its name (none for a code GL does not name), the file and
// the line, in the order they are read; the printer stops at GL_NO_ERROR and returns it.
TEST(CityScenePath, PrintsEachPendingErrorInOrder) {
    fakeErrorsRead = 0;
    OutputCapture capture;
    EXPECT_EQ(CityScene::printGlErrors("city.cpp", 12, nextFakeError), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(capture.out(), "INVALID_ENUM | city.cpp (12)\nINVALID_OPERATION | city.cpp (12)\n | city.cpp (12)\n");
}

// Set-up over the fixtures, then frames with the orb before and behind the building: the panel
// lit in the haze, the orb where it is nearer, the depth of what each pixel shows carried into the
// precalc target, the composite and the tone map to the window; the error printer, the blur and
// the hot reload on the same scene.
TEST(CityScene, DrawsTheBuildingInHazeAndCarriesTheDepthToTheComposite) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    scratch.addBuiltInShaders(builtInShaders());
    writeCityFiles(scratch);

    CityScene scene;
    EXPECT_EQ(scene.object1Color, glm::vec3(1.0f)) << "white until someone sets them";
    EXPECT_EQ(scene.pointLightDiffuse[3], glm::vec3(1.0f));
    {
        OutputCapture capture;
        scene.init(0);
        const std::string& out = capture.out();
        // Each model's path from the importer, the scene's blank lines after the first two.
        EXPECT_NE(out.find("drone.obj\n\n\n\n./objects/lucy/Stanford's Lucy Angel.obj\n\n\n\n./objects/billboard"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("billboard.obj\nmeshes: 1\nvertices: 6\n"), std::string::npos) << out;
        EXPECT_EQ(occurrences(out, "Cubemap texture failed to load"), 0);
    }
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(boundVertexArray(), 0);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    for (const std::unique_ptr<Shader>* program :
         {&scene.modelShader, &scene.lampShader, &scene.skyboxShader, &scene.dofShader, &scene.bloomShader,
          &scene.fxaaShader, &scene.tonemapShader, &scene.noneShader, &scene.stubDepthShader, &scene.zDebugShader,
          &scene.passThroughShader, &scene.downsampleShader, &scene.brightShader, &scene.bloomBlurShader,
          &scene.bloomCompositionShader, &scene.zTransferShader}) {
        GLint linked = GL_FALSE;
        glGetProgramiv((*program)->program, GL_LINK_STATUS, &linked);
        EXPECT_TRUE(linked) << (*program)->program;
    }

    // The path, the poses and the cubes as set-up leaves them.
    EXPECT_EQ(scene.pathPositions, keyPositions);
    ASSERT_EQ(scene.pathRotations.size(), keyAngles.size());
    for (std::size_t k = 0; k < keyAngles.size(); ++k)
        EXPECT_EQ(scene.pathRotations[k], glm::vec3(keyAngles[k], 0.0f)) << "key " << k;
    EXPECT_EQ(scene.pathPosition, glm::vec3(-1.0f));
    EXPECT_EQ(scene.camera.position, cameraPosition);
    EXPECT_EQ(scene.camera.yaw, -118.0f);
    EXPECT_EQ(scene.object1Position, buildingPlace);
    EXPECT_EQ(scene.lightPos, glm::vec3(1.2f, 1.0f, 2.0f));
    EXPECT_TRUE(scene.applyDof && scene.applyBloom && scene.applyFxaa);
    EXPECT_EQ(scene.statueModel->meshes.size(), 2u);
    ASSERT_EQ(scene.billboardModels.size(), 6u);
    for (const Model& board : scene.billboardModels) {
        ASSERT_EQ(board.meshes.size(), 1u);
        EXPECT_TRUE(glIsVertexArray(board.meshes[0].VAO)) << "a copy's vertex array outlives its temporary";
    }
    EXPECT_EQ(enabledAttributes(scene.cubeVao), (std::vector<AttributeLayout>{{3, 32, 0}, {3, 32, 12}, {2, 32, 24}}));
    EXPECT_EQ(enabledAttributes(scene.lampVao), (std::vector<AttributeLayout>{{3, 32, 0}}));
    EXPECT_EQ(bufferContents<float>(scene.cubeVbo),
              std::vector<float>(Cube::vertexData().begin(), Cube::vertexData().end()));
    EXPECT_EQ(enabledAttributes(scene.skyboxVao), (std::vector<AttributeLayout>{{3, 12, 0}}));
    for (int face = 0; face < 6; ++face) {
        SCOPED_TRACE(skyFaces[static_cast<std::size_t>(face)].path);
        const StoredFace stored = storedFace(scene.skyboxCubemap, face);
        EXPECT_EQ(stored.width, 4);
        EXPECT_TRUE(stored.uniform);
        EXPECT_EQ(stored.rgb, skyFaces[static_cast<std::size_t>(face)].stored);
    }

    // The error printer on the driver's own errors.
    {
        OutputCapture capture;
        EXPECT_EQ(CityScene::checkGlError("clean.cpp", 1), static_cast<GLenum>(GL_NO_ERROR));
        glEnable(0x7FFF);
        EXPECT_EQ(CityScene::checkGlError("frame.cpp", 88), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(capture.out(), "INVALID_ENUM | frame.cpp (88)\n");
    }

    scene.object1Color = glm::vec3(1.0f, 0.0f, 0.0f);
    scene.object2Color = glm::vec3(0.0f, 0.0f, 1.0f);
    struct Case {
        const char* name;
        float partTime;
        bool orbShows;
    };
    float lastPathTime = 0.0f;
    for (const Case& c : {Case{"orb_in_front", orbInFront, true}, Case{"orb_behind", orbBehind, false}}) {
        SCOPED_TRACE(c.name);
        // As the window's last final output left the viewport.
        glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
        renderUnusedScene(scene, 10.0f, c.partTime);
        EXPECT_TRUE(show.glErrors().empty());
        expectLeftAtTheWindow();
        EXPECT_EQ(glInteger(GL_DRAW_FRAMEBUFFER_BINDING), 0);
        EXPECT_EQ(clearColour(), (std::vector<float>{1.0f, 1.0f, 1.0f, 1.0f}));
        EXPECT_EQ(glInteger(GL_DEPTH_FUNC), GL_LESS) << "after the sky";
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        // The path is evaluated where the previous frame left pathTime, two seconds a key.
        EXPECT_EQ(scene.pathPosition, CityScene::catmullRom(keyPositions, lastPathTime));
        EXPECT_EQ(scene.pathTime, c.partTime / 2.0f);
        lastPathTime = scene.pathTime;

        const std::string shots = std::string(folder) + "/" + c.name;
        const Picture building = readTexture(sceneColorTexture);
        const Picture depthPass = show.target(0);
        const Picture depth = readTexture(precalcTexture);
        const Picture window = show.window();
        show.screenshot(building, shots, "scene");
        show.screenshot(depthPass, shots, "depth_pass");
        show.screenshot(depth, shots, "precalc_depth");
        show.screenshot(show.target(1), shots, "composite");
        show.screenshot(window, shots, "window");
        for (const Picture* picture : {&building, &depthPass, &depth, &window}) EXPECT_TRUE(picture->allFinite());

        const glm::vec3 panel = projected(panelPoint(), scene.camera);
        const glm::vec3 orb = projected(orbAt(c.partTime), scene.camera);
        const int px = static_cast<int>(panel.x), py = static_cast<int>(panel.y);
        const int ox = static_cast<int>(orb.x), oy = static_cast<int>(orb.y);
        // The panel lit, orange, in the picture; the haze over it and over the empty sky.
        const glm::vec4 lit = building.at(px, py);
        EXPECT_GT(lit.r, 0.15f);
        EXPECT_GT(lit.r, lit.b * 2.0f);
        EXPECT_GT(depthPass.at(5, 5).b, 0.03f) << "haze where nothing is";
        EXPECT_GT(depthPass.at(5, 5).b, depthPass.at(5, 5).r);
        // The carried depth: the panel's own, the sky's 1, and the orb's where it shows.
        EXPECT_NEAR(depth.at(px, py).r, panel.z, 1e-3f);
        EXPECT_EQ(depth.at(5, 5).r, 1.0f);
        if (c.orbShows) {
            EXPECT_TRUE(reddish(depthPass.at(ox, oy)));
            EXPECT_NEAR(depth.at(ox, oy).r, orb.z, 1e-3f);
            EXPECT_LT(depth.at(ox, oy).r, panel.z);
        } else {
            EXPECT_FALSE(reddish(depthPass.at(ox, oy)));
            EXPECT_LT(depth.at(ox, oy).r, orb.z) << "the panel, nearer than the orb behind it";
        }
        // The window: the picture inside the tone map's border.
        EXPECT_GT(window.pixelsUnlike(glm::vec4(1.0f), 0.05f), window.width * window.height * 9 / 10);
    }

    // With depth of field focused far beyond it, the building's edges soften; without, the
    // composite is a plain copy.
    {
        SyncValues.focal_length = 200.0;
        SyncValues.focal_stop = 1.0;
        SyncValues.focal_depth = 100.0;
        scene.applyBloom = scene.applyFxaa = false;
        for (const bool applyDof : {true, false}) {
            SCOPED_TRACE(applyDof);
            scene.applyDof = applyDof;
            renderUnusedScene(scene, 10.0f, orbBehind);
            Picture clamped = show.target(0);
            for (glm::vec4& p : clamped.pixels) p = glm::vec4(glm::clamp(glm::vec3(p), 0.0f, 1.0f), 1.0f);
            const Picture composite = show.target(1);
            show.screenshot(composite, folder, applyDof ? "composite_focused_far" : "composite_plain");
            if (applyDof)
                EXPECT_GT(composite.pixelsUnlike(clamped, 0.02f), 100);
            else
                EXPECT_EQ(composite.pixelsUnlike(clamped, 1e-3f), 0);
        }
        SyncValues.focal_length = SyncValues.focal_stop = SyncValues.focal_depth = 0.0;
    }

    // The final pass reads the picture where the chain leaves it: the composite's fbos[1] with
    // neither bloom nor anti-aliasing, the bloom's fbos[4], or anti-aliasing's fbos[0].
    struct Chain {
        bool bloom, fxaa, dof;
        int read;
    };
    for (const Chain& c : {Chain{false, false, true, 1}, Chain{false, false, false, 1}, Chain{true, false, true, 4},
                           Chain{false, true, true, 0}, Chain{true, true, true, 1}}) {
        SCOPED_TRACE(std::to_string(c.bloom) + std::to_string(c.fxaa) + std::to_string(c.dof));
        scene.applyBloom = c.bloom;
        scene.applyFxaa = c.fxaa;
        scene.applyDof = c.dof;
        renderUnusedScene(scene, 10.0f, orbInFront);
        EXPECT_EQ(uniformInt(scene.tonemapShader->program, "renderTexture"),
                  static_cast<GLint>(rtTextures[static_cast<std::size_t>(c.read)]));
    }
    EXPECT_EQ(uniformInt(scene.dofShader->program, "depthTex"), static_cast<GLint>(precalcTexture));
    EXPECT_TRUE(show.glErrors().empty());

    // The blur: a sharp edge in fbos[3] softened into fbos[1] through fbos[2]; a divisor of 0
    // counts as 1 and "resolution" is the render size over it.
    struct Blur {
        unsigned divisor;
        unsigned resolutionDivisor;
    };
    Picture byOne;
    for (const Blur& b : {Blur{1, 1}, Blur{0, 1}, Blur{2, 2}}) {
        SCOPED_TRACE(b.divisor);
        fillFramebuffer(fbos[3], glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        glBindFramebuffer(GL_FRAMEBUFFER, fbos[3]);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, RenderParams.renderWidth / 2, RenderParams.renderHeight);
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, RenderParams.renderWidth, RenderParams.renderHeight);
        scene.blurPass(1, 3, 2, b.divisor, fbos, rtTextures);
        EXPECT_TRUE(show.glErrors().empty());
        EXPECT_EQ(uniformValue<glm::vec2>(scene.bloomBlurShader->program, "resolution"),
                  glm::vec2(static_cast<float>(RenderParams.renderWidth / b.resolutionDivisor),
                            static_cast<float>(RenderParams.renderHeight / b.resolutionDivisor)));
        const Picture blurred = show.target(1);
        EXPECT_TRUE(blurred.allFinite());
        if (b.divisor == 1) {
            byOne = blurred;
            show.screenshot(blurred, folder, "blurred_edge");
            const int edge = RenderParams.renderWidth / 2, row = RenderParams.renderHeight / 2;
            EXPECT_NEAR(blurred.at(edge - 100, row).r, 1.0f, 1e-3f);
            EXPECT_NEAR(blurred.at(edge + 100, row).r, 0.0f, 1e-3f);
            EXPECT_GT(blurred.at(edge - 2, row).r, 0.5f);
            EXPECT_LT(blurred.at(edge - 2, row).r, 0.97f);
            EXPECT_GT(blurred.at(edge + 1, row).r, 0.03f);
        } else if (b.divisor == 0) {
            EXPECT_EQ(blurred.pixelsUnlike(byOne, 1e-4f), 0);
        }
    }

    const std::vector<GLuint> untouched = {scene.lampShader->program, scene.skyboxShader->program,
                                           scene.tonemapShader->program, scene.passThroughShader->program};
    expectHotReloadRebuilds(scene, {&scene.noneShader, &scene.modelShader, &scene.dofShader, &scene.stubDepthShader,
                                    &scene.zDebugShader, &scene.brightShader, &scene.bloomBlurShader,
                                    &scene.bloomCompositionShader, &scene.zTransferShader});
    EXPECT_EQ((std::vector<GLuint>{scene.lampShader->program, scene.skyboxShader->program, scene.tonemapShader->program,
                                   scene.passThroughShader->program}),
              untouched);
}

// Without the model and sky files, and without any shader file, set-up reports what is missing
// and the frame is still drawn.
TEST(CityScene, ReportsMissingFilesAndDrawsOn) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    expectDrawnWithoutFiles<CityScene>(
        show, folder, {builtInShaders(), writeCityFiles},
        {"meshes: 0\nvertices: 0\n", "Cubemap texture failed to load at path: ./textures/skyboxes/miramar/miramar_rt.tga",
         "Cubemap texture failed to load at path: ./textures/skyboxes/miramar/miramar_bk.tga"},
        {"ERROR::SHADER_COMPILATION_ERROR of type: ", "./shaders/stubdepth3.frag", "meshes: 1\nvertices: 6\n"});
}
