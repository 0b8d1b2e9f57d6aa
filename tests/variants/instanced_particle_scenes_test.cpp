// The two instanced particle scenes: the billboard scene's cards on the vertices of a model's
// first mesh over the blinking dot-matrix background, its own blur, anti-aliasing and tone map;
// the instanced scene's 32768 dots on a grid seen through the camera tracks (or its default
// camera), its depth-of-field composite and the engine's chain; both with and without their files.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "render/blink_grid.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/unused/billboard_particle_scene.h"
#include "scenes/unused/instanced_particle_scene.h"
#include "sync/sync_tracks.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/particle_scene_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/uniform_values.h"
#include "tests/support/unused_scene_frame.h"
#include "tests/support/vertex_layout.h"
#include "tests/support/warehouse_fixtures.h"

namespace {
using namespace particle_scene_fixtures;
const char* const folder = "instanced_particles";
constexpr float pi = 3.14159265f;
constexpr int gridCount = 32768;

bool linked(const std::unique_ptr<Shader>& shader) {
    GLint status = GL_FALSE;
    glGetProgramiv(shader->program, GL_LINK_STATUS, &status);
    return status == GL_TRUE;
}

GLint attributeDivisor(GLuint vao, GLuint attribute) {
    GLint divisor = -1;
    glGetVertexArrayIndexediv(vao, attribute, GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &divisor);
    return divisor;
}

// Where a point of the billboard model shows in the render-size pictures.
glm::ivec2 cardPixel(BillboardParticleScene& scene, glm::vec3 point) {
    const float aspect = static_cast<float>(RenderParams.windowWidth) / static_cast<float>(RenderParams.windowHeight);
    const glm::mat4 model = glm::scale(glm::mat4(1.0f), scene.object1Scale * 5.0f);
    const glm::vec3 p = glm::project(point, scene.camera.viewMatrix() * model,
                                     glm::perspective(glm::radians(45.0f), aspect, 1.0f, 10000.0f),
                                     glm::vec4(0, 0, RenderParams.renderWidth, RenderParams.renderHeight));
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

float brightness(glm::vec4 colour) { return colour.r + colour.g + colour.b; }
}  // namespace

// Set-up over a two-mesh model and the logo: one card per vertex of the first mesh, the instanced
// quad's layout, the camera; frames with the cards spread and gathered, the blinking cells, the
// depth copy left out, the final pass reading where blur and anti-aliasing leave the picture,
// the shader reload; and a model without meshes, which places no card.
TEST(BillboardParticleScene, PutsACardOnEveryVertexOfTheFirstMeshAndEndsInTheWindow) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    writeAllFiles(scratch);

    BillboardParticleScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        ASSERT_FALSE(scene.cityModel->meshes.empty());
        const std::size_t vertices = scene.cityModel->meshes[0].vertices.size();
        EXPECT_NE(capture.out().find("PARTICLES: " + std::to_string(vertices) + " w:3 h:2\n"), std::string::npos)
            << capture.out();
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(boundVertexArray(), 0);
    for (const std::unique_ptr<Shader>* program :
         {&scene.particleShader, &scene.blurPass1Shader, &scene.blurPass2Shader, &scene.blurPass3Shader,
          &scene.finalShader, &scene.fxaaShader, &scene.backgroundShader, &scene.bokehShader, &scene.noneShader,
          &scene.dof2Shader, &scene.modelShader})
        EXPECT_TRUE(linked(*program));

    // One card per vertex of mesh 0, in order, each with an angle in [0, pi) and its number.
    const std::vector<Vertex>& corners = scene.cityModel->meshes[0].vertices;
    ASSERT_EQ(scene.particlePositions.size(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(scene.particlePositions[i], corners[i].position);
        EXPECT_EQ(scene.particleIndices[i], static_cast<float>(i));
        EXPECT_TRUE(scene.particleAngles[i] >= 0.0f && scene.particleAngles[i] < pi);
    }
    // The instanced quad: its corners, the per-instance lists, the layout and the index buffer the
    // vertex array keeps.
    EXPECT_EQ(bufferContents<float>(scene.particleQuadBuffer),
              (std::vector<float>{0.5f, 0.5f, 0, 1, 1, 0.5f, -0.5f, 0, 1, 0, -0.5f, -0.5f, 0, 0, 0, -0.5f, 0.5f, 0, 0, 1}));
    EXPECT_EQ(bufferContents<float>(scene.particleAngleBuffer), scene.particleAngles);
    EXPECT_EQ(bufferContents<float>(scene.particleIndexBuffer), scene.particleIndices);
    EXPECT_EQ(bufferContents<glm::vec3>(scene.particlePositionBuffer), scene.particlePositions);
    EXPECT_EQ(enabledAttributes(scene.particleVao),
              (std::vector<AttributeLayout>{{3, 20, 0}, {2, 20, 12}, {3, 12, 0}, {1, 4, 0}, {1, 4, 0}}));
    for (GLuint attribute = 0; attribute < 5; ++attribute)
        EXPECT_EQ(attributeDivisor(scene.particleVao, attribute), attribute < 2 ? 0 : 1) << attribute;
    GLint elements = 0;
    glGetVertexArrayiv(scene.particleVao, GL_ELEMENT_ARRAY_BUFFER_BINDING, &elements);
    EXPECT_EQ(static_cast<GLuint>(elements), scene.particleElementBuffer);
    EXPECT_EQ(bufferContents<GLuint>(scene.particleElementBuffer), (std::vector<GLuint>{0, 1, 3, 1, 2, 3}));
    EXPECT_EQ(scene.camera.position, glm::vec3(0.0f, 0.0f, 150.901f));
    EXPECT_EQ(scene.camera.yaw, -79.0f);
    EXPECT_EQ(scene.camera.pitch, -0.4498f);
    EXPECT_EQ(glm::vec3(scene.dof1, scene.dof2, scene.dof3), glm::vec3(3.0f, 9.0f, 15.0f));
    EXPECT_TRUE(scene.applyDof && scene.applyBloom && scene.applyFxaa);

    // The object transform as set-up leaves it: scale 0 gathers every card at the middle, and the
    // rotation (0, 0, 0) gives no axis to turn about.
    const glm::vec3 corner = corners[0].position;
    scene.applyBloom = scene.applyFxaa = false;
    blinkGrid.fill(0.0f);
    Picture gathered;
    {
        OutputCapture capture;
        renderUnusedScene(scene, 3.0f, 1.0f);
        renderUnusedScene(scene, 3.0f, 1.0f);
        EXPECT_EQ(occurrences(capture.err(), "depth copy is skipped"), 1) << capture.err();
        gathered = show.target(0);
    }
    EXPECT_TRUE(show.glErrors().empty());
    show.screenshot(gathered, folder, "billboard_gathered");
    EXPECT_TRUE(gathered.allFinite());
    scene.object1Scale = glm::vec3(1.0f);
    renderUnusedScene(scene, 3.0f, 1.0f);
    const Picture spread = show.target(0);
    show.screenshot(spread, folder, "billboard_spread");
    EXPECT_TRUE(spread.allFinite());
    const glm::ivec2 at = cardPixel(scene, corner);
    // Around the card's middle (its picture may be clear right at it): the card is there only when spread.
    int changedAround = 0;
    for (int y = std::max(at.y - 30, 0); y < std::min(at.y + 31, spread.height); ++y)
        for (int x = std::max(at.x - 30, 0); x < std::min(at.x + 31, spread.width); ++x)
            changedAround += std::abs(brightness(spread.at(x, y)) - brightness(gathered.at(x, y))) > 0.05f;
    EXPECT_GT(changedAround, 100) << "a card on the first corner";
    EXPECT_GT(gathered.pixelsUnlike(spread, 0.02f), 500);

    // A lit cell of the blinking grid (the top left one) brightens its numbers.
    blinkGrid[0] = 1.0f;
    renderUnusedScene(scene, 3.0f, 1.0f);
    const Picture blinking = show.target(0);
    const int cellWidth = blinking.width / 8, cellHeight = blinking.height / 16;
    const glm::vec4 litCell = blinking.mean(cellWidth / 4, blinking.height - cellHeight * 3 / 4, cellWidth * 3 / 4,
                                            blinking.height - cellHeight / 4);
    const glm::vec4 darkCell = spread.mean(cellWidth / 4, spread.height - cellHeight * 3 / 4, cellWidth * 3 / 4,
                                           spread.height - cellHeight / 4);
    EXPECT_GT(brightness(litCell), brightness(darkCell) + 0.05f);
    EXPECT_EQ(blinking.pixelsUnlike(spread, 1e-3f) < blinking.width * blinking.height / 16, true)
        << "one cell of the 128 changes";
    blinkGrid.fill(0.0f);

    // The final pass reads where the chain leaves the picture.
    struct Chain {
        bool bloom, fxaa;
        int read;
    };
    for (const Chain& c : {Chain{true, true, 0}, Chain{false, true, 1}, Chain{true, false, 1}, Chain{false, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.bloom) + std::to_string(c.fxaa));
        scene.applyBloom = c.bloom;
        scene.applyFxaa = c.fxaa;
        glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
        renderUnusedScene(scene, 3.0f, 1.0f);
        EXPECT_TRUE(show.glErrors().empty());
        EXPECT_EQ(uniformInt(scene.finalShader->program, "renderTexture"),
                  static_cast<GLint>(rtTextures[static_cast<std::size_t>(c.read)]));
        expectLeftAtTheWindow();
        EXPECT_EQ(clearColour(), (std::vector<float>{1.0f, 0.1f, 0.1f, 1.0f}));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        const Picture window = show.window();
        show.screenshot(window, folder, "billboard_window_" + std::to_string(c.bloom) + std::to_string(c.fxaa));
        EXPECT_TRUE(window.allFinite());
    }

    // The reload rebuilds the background and the cards, nothing else.
    const GLuint background = scene.backgroundShader->program, cards = scene.particleShader->program;
    const GLuint fxaa = scene.fxaaShader->program;
    {
        OutputCapture capture;
        scene.reloadShaders();
        EXPECT_EQ(capture.out(), "HOTRELOAD\n!");
    }
    EXPECT_NE(scene.backgroundShader->program, background);
    EXPECT_NE(scene.particleShader->program, cards);
    EXPECT_TRUE(linked(scene.backgroundShader) && linked(scene.particleShader));
    EXPECT_EQ(scene.fxaaShader->program, fxaa);

    // Without the model: no mesh, no card; without the logo its size is 0.
    ScratchWorkingFolder bare;
    bare.addBuiltInShaders(builtInShaders);
    BillboardParticleScene empty;
    OutputCapture capture;
    empty.init(0);
    renderUnusedScene(empty, 3.0f, 1.0f);
    capture.stop();
    EXPECT_NE(capture.out().find("PARTICLES: 0 w:0 h:0\n"), std::string::npos) << capture.out();
    EXPECT_TRUE(empty.particlePositions.empty());
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_TRUE(show.window().allFinite());
}

// Set-up: the logo's points reported, then the grid of 32768 dots 8 apart; the three asset
// textures bound once. Frames through the camera tracks and through the default camera give the
// same dots; with depth of field the background reads the matrix picture, without it (drawn into
// that picture's own target) it reads none. The hot reload rebuilds the three programs.
TEST(InstancedParticleScene, DrawsTheGridOfDotsThroughTheCameraTracks) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    writeAllFiles(scratch);

    InstancedParticleScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        EXPECT_NE(capture.out().find("PARTICLES: 4 w:3 h:2\nNUMPART: 32768\n"), std::string::npos) << capture.out();
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(boundVertexArray(), 0);
    EXPECT_TRUE(linked(scene.particleShader) && linked(scene.backgroundShader) && linked(scene.dofShader));
    EXPECT_EQ(scene.cloudWidth, 3);
    EXPECT_EQ(scene.cloudHeight, 2);
    EXPECT_FLOAT_EQ(static_cast<float>(scene.grainAmount), 0.025f);

    ASSERT_EQ(scene.particlePositions.size(), static_cast<std::size_t>(gridCount));
    ASSERT_EQ(scene.particleIndices.size(), static_cast<std::size_t>(gridCount));
    EXPECT_EQ(scene.particlePositions.front(), glm::vec3(-128.0f));
    EXPECT_EQ(scene.particlePositions.back(), glm::vec3(120.0f));
    // x steps first, then z, then y.
    EXPECT_EQ(scene.particlePositions[1], glm::vec3(-120.0f, -128.0f, -128.0f));
    EXPECT_EQ(scene.particlePositions[32], glm::vec3(-128.0f, -128.0f, -120.0f));
    EXPECT_EQ(scene.particlePositions[1024], glm::vec3(-128.0f, -120.0f, -128.0f));
    int misnumbered = 0, badAngles = 0;
    for (int i = 0; i < gridCount; ++i) {
        misnumbered += scene.particleIndices[static_cast<std::size_t>(i)] != static_cast<float>(i);
        const float angle = scene.particleAngles[static_cast<std::size_t>(i)];
        badAngles += !(angle >= 0.0f && angle < pi);
    }
    EXPECT_EQ(misnumbered, 0);
    EXPECT_EQ(badAngles, 0);
    EXPECT_EQ(bufferContents<glm::vec3>(scene.particlePositionBuffer), scene.particlePositions);
    EXPECT_EQ(bufferContents<float>(scene.particleIndexBuffer), scene.particleIndices);

    scene.bindTextures(assetTextures);
    for (int index : {42, 10, 48}) EXPECT_EQ(textureOnUnit(assetTextures[index]), assetTextures[index]) << index;
    glActiveTexture(GL_TEXTURE0 + assetTextures[10]);
    glBindTexture(GL_TEXTURE_2D, 0);
    scene.bindTextures(assetTextures);
    EXPECT_EQ(textureOnUnit(assetTextures[10]), 0u) << "bound once only";
    glActiveTexture(GL_TEXTURE0 + assetTextures[10]);
    glBindTexture(GL_TEXTURE_2D, assetTextures[10]);

    // The grid 40 units ahead, its dots faded in from 5 s of part time.
    SyncValues.cam_z = -40.0f;
    struct Case {
        const char* name;
        bool tracks;
        bool applyDof;
    };
    Picture throughTracks;
    for (const Case& c : {Case{"tracks_with_depth_of_field", true, true}, Case{"tracks_plain", true, false},
                          Case{"default_camera_plain", false, false}}) {
        SCOPED_TRACE(c.name);
        syncActive = c.tracks;
        scene.defaultCameraPosition = c.tracks ? glm::vec3(0.0f) : glm::vec3(0.0f, 0.0f, -40.0f);
        scene.applyDof = c.applyDof;
        scene.applyBloom = scene.applyFxaa = c.applyDof;
        glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
        renderUnusedScene(scene, 20.0f, 6.5f);
        syncActive = true;
        EXPECT_TRUE(show.glErrors().empty());
        expectLeftAtTheWindow();
        const Picture window = show.window();
        show.screenshot(window, std::string(folder) + "/" + c.name, "window");
        EXPECT_TRUE(window.allFinite());
        // The picture before the chain: the scene framebuffer with depth of field, else fbos[0]
        // (which the chain without bloom and anti-aliasing reads and leaves).
        const Picture picture = c.applyDof ? readTexture(sceneColorTexture) : show.target(0);
        show.screenshot(picture, std::string(folder) + "/" + c.name, "dots");
        EXPECT_TRUE(picture.allFinite());
        int whiteDots = 0;
        for (const glm::vec4& p : picture.pixels) whiteDots += p.r > 0.8f && p.g > 0.8f && p.b > 0.8f;
        EXPECT_GT(whiteDots, 2000);
        EXPECT_EQ(uniformInt(scene.backgroundShader->program, "matrixTexture"),
                  c.applyDof ? static_cast<GLint>(rtTextures[0]) : 0);
        if (c.name == std::string("tracks_plain")) throughTracks = picture;
        if (!c.tracks) {
            EXPECT_EQ(picture.pixelsUnlike(throughTracks, 1e-3f), 0) << "the same camera, from the members";
        }
    }
    SyncValues.cam_z = 0.0f;

    std::vector<GLuint> before;
    for (const std::unique_ptr<Shader>* program : {&scene.backgroundShader, &scene.particleShader, &scene.dofShader})
        before.push_back((*program)->program);
    OutputCapture capture;
    scene.hotReload();
    capture.stop();
    const std::size_t invoked = capture.out().find("HOTRELOAD INVOKED!\n\n");
    EXPECT_NE(invoked, std::string::npos);
    EXPECT_NE(capture.out().find("HOTRELOADED!\n\n", invoked), std::string::npos) << capture.out();
    EXPECT_NE(scene.backgroundShader->program, before[0]);
    EXPECT_NE(scene.particleShader->program, before[1]);
    EXPECT_NE(scene.dofShader->program, before[2]);
    EXPECT_TRUE(linked(scene.backgroundShader) && linked(scene.particleShader) && linked(scene.dofShader));
}

// Without any shader file both scenes report each missing one and still draw their frames.
TEST(InstancedParticleScenes, ReportMissingShaderFilesAndDrawOn) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch(ScratchWorkingFolder::ShaderFiles::absent);
    writeLogo(scratch);
    writeCube(scratch);
    BillboardParticleScene billboards;
    InstancedParticleScene dots;
    struct Case {
        const char* name;
        BaseDemoScreen& scene;
        std::vector<const char*> files;
    };
    for (const Case& c : {Case{"billboard_without_shader_files", billboards,
                               {"./shaders/blurp.vs", "./shaders/blurp.fs", "./shaders/partbg.glsl",
                                "./shaders/postprocessors/fxaa.glsl",
                                "./shaders/postprocessors/amigaborders_tonemap.glsl"}},
                          Case{"instanced_without_shader_files", dots,
                               {"./shaders/instance4.vs", "./shaders/instance4.fs", "./shaders/partbg.glsl",
                                "./shaders/screenquad4_dof_fs.glsl"}}}) {
        SCOPED_TRACE(c.name);
        OutputCapture capture;
        c.scene.init(0);
        renderUnusedScene(c.scene, 20.0f, 6.5f);
        capture.stop();
        for (const char* file : c.files)
            EXPECT_NE(capture.err().find(std::string("\nFile: ") + file + "\n"), std::string::npos) << file;
        const Picture window = show.window();
        show.screenshot(window, folder, c.name);
        EXPECT_TRUE(window.allFinite());
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        show.glErrors();
    }
}
