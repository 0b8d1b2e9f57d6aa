// The model-camera warehouse: its camera slots over camera files with one camera, one at the
// origin and none; its own cube-map loader; and frames over fixtures (a warehouse with eye and
// cube meshes, a camera file, six flat sky faces) and without them.
#include <gtest/gtest.h>

#include <assimp/matrix4x4.h>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

#include "assets/demo_state.h"
#include "assets/pack_directory.h"
#include "render/asset_textures.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/unused/model_camera_warehouse_scene.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/model_camera_warehouse_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/temp_dir.h"
#include "tests/support/vertex_layout.h"
#include "tests/support/warehouse_fixtures.h"

namespace {
using namespace model_camera_warehouse_fixtures;
const char* const folder = "model_camera_warehouse";
// A program that paints the warehouse's meshes one colour.
std::unique_ptr<Shader> paintingProgram(const ScratchWorkingFolder& scratch, const std::string& name, glm::vec3 colour) {
    scratch.write("./shaders/" + name, "#version 330 core\nout vec4 FragColor;\nvoid main() { FragColor = vec4(" +
                                           std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
                                           std::to_string(colour.b) + ", 1.0); }\n");
    return std::make_unique<Shader>("./shaders/modelload_vtx.glsl", "./shaders/" + name, "", true);
}

// Where a point of the world shows in the scene picture.
glm::ivec2 pixelOf(glm::vec3 world, Camera& camera) {
    const glm::vec3 p = glm::project(world, camera.viewMatrix(), meshProjection(camera.zoom),
                                     glm::vec4(0, 0, RenderParams.renderWidth, RenderParams.renderHeight));
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

glm::vec3 pieceCentre(const Piece& piece) { return glm::vec3(pieceX, pieceY, piece.z) * warehouseScale; }

void renderFrame(ModelCameraWarehouseScene& scene) { scene.render(fbos, rtTextures, assetTextures); }

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "component " << c;
}

}  // namespace

// The camera slots read the camera file's cameras at selectedCameraIndex; an index with no
// camera there names nothing and moves nothing, and a camera at the origin keeps the front.
TEST(ModelCameraWarehouseCameras, FollowTheCameraFileAndTheSelectedIndex) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    TempDir dir;
    struct Case {
        const char* name;
        std::vector<FixtureCamera> cameras;  // none written when empty and absent is set
        bool absent;
        int index;
        int lastIndex;
        const char* selectedName;
        bool frontTaken;
    };
    const std::vector<Case> cases = {
        {"one camera", {{"Cam01", {-4, -0.2f, 0.4f}}}, false, 0, 0, "Cam01", true},
        {"two cameras, the second", {{"Cam01", {-4, 0, 0}}, {"Cam02", {-4, -0.2f, 0.4f}}}, false, 1, 1, "Cam02", true},
        {"one camera, index past it", {{"Cam01", {-4, 0, 0}}}, false, 1, 0, "", false},
        {"one camera, negative index", {{"Cam01", {-4, 0, 0}}}, false, -1, 0, "", false},
        {"a camera at the origin", {{"Origin", {0, 0, 0}}}, false, 0, 0, "Origin", false},
        {"no camera", {}, false, 0, -1, "", false},
        {"no file", {}, true, 0, -1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path("cameras.fbx");
        std::filesystem::remove(path);
        if (!c.absent) writeCameraFile(path, c.cameras);
        ModelCameraWarehouseScene scene;
        {
            OutputCapture quiet;
            scene.statueModel = std::make_unique<Model>(path, "statue", false, true, false);
        }
        ASSERT_EQ(scene.statueModel->cameras.size(), c.cameras.size()) << "assimp keeps every camera";
        scene.camera = Camera(glm::vec3(16.8757f, 1.22552f, 3.9614f), glm::vec3(0, 1, 0), -179.203f, -0.399901f);
        const glm::vec3 front = scene.camera.front;
        selectedCameraIndex = c.index;
        EXPECT_EQ(scene.lastCameraIndex(), c.lastIndex);
        EXPECT_EQ(scene.selectedCameraName(), c.selectedName);
        scene.applySelectedCamera();
        if (c.frontTaken) {
            const ModelCamera& chosen = scene.statueModel->cameras[static_cast<std::size_t>(c.index)];
            expectNear(chosen.position, {-4, -0.2f, 0.4f}, 1e-4f);
            EXPECT_EQ(scene.camera.front, chosen.position);
            EXPECT_EQ(scene.camera.up, chosen.up);
        } else {
            EXPECT_EQ(scene.camera.front, front);
        }
        const glm::mat4 view = scene.camera.viewMatrix();
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) EXPECT_TRUE(std::isfinite(view[column][row]));
    }
    selectedCameraIndex = 0;

    // Before set-up there is no camera file at all.
    ModelCameraWarehouseScene bare;
    EXPECT_EQ(bare.lastCameraIndex(), -1);
    EXPECT_EQ(bare.selectedCameraName(), "");
}

// Every face becomes three channels whatever the image holds (grey repeated, alpha dropped); one
// face that does not load is reported and the other five are stored; in pack mode the faces come
// out of the decompressed pack by file name.
TEST(ModelCameraWarehouseCubeMap, StoresEveryReadableFaceAsRgb) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    TempDir dir;
    const bool packed = usePackedResources;
    usePackedResources = false;
    std::vector<std::string> faces;
    // Five pixels wide: an RGB row is 15 bytes, not a multiple of the default unpack alignment.
    for (const SkyFace& face : miramarFaces()) {
        faces.push_back(dir.path(std::filesystem::path(face.path).filename().string()));
        writeFile(faces.back(), encodePng(5, 5, face.channels, filled(5, 5, face.pixel)));
    }
    constexpr int unreadable = 2;
    writeFile(faces[unreadable], Bytes{'n', 'o', 't', ' ', 'p', 'n', 'g'});
    ModelCameraWarehouseScene scene;
    OutputCapture capture;
    const GLuint cubeMap = scene.loadCubemap(faces);
    capture.stop();
    EXPECT_EQ(capture.out(), "Cubemap texture failed to load at path: " + faces[unreadable] + "\n");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(faces[static_cast<std::size_t>(i)]);
        const StoredFace stored = storedFace(cubeMap, i);
        EXPECT_EQ(stored.width, i == unreadable ? 0 : 5);
        if (i != unreadable) {
            EXPECT_EQ(stored.rgb, asBytes(miramarFaces()[static_cast<std::size_t>(i)].colour()));
            EXPECT_TRUE(stored.uniform) << "rows of 15 bytes read as they are packed";
        }
    }
    EXPECT_EQ(scene.skyboxVao, 0u) << "no sky cube";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The pack: a grey face and one with alpha, found by the file name after the last "/".
    decompressedPackPath = dir.path("korrel.qm");
    const std::array<SkyFace, 2> packedFaces = {{{"", 1, {90}}, {"", 4, {50, 100, 230, 128}}}};
    std::vector<std::string> packedNames;
    for (std::size_t i = 0; i < packedFaces.size(); ++i) {
        writeAt(decompressedPackPath, packTextureTable[i].offset,
                encodePng(2, 2, packedFaces[i].channels, filled(2, 2, packedFaces[i].pixel)));
        packedNames.push_back("./textures/skyboxes/" + packTextureTable[i].name);
    }
    usePackedResources = true;
    OutputCapture quiet;
    const GLuint fromPack = scene.loadCubemap(packedNames);
    quiet.stop();
    usePackedResources = packed;
    for (std::size_t i = 0; i < packedFaces.size(); ++i) {
        SCOPED_TRACE(packTextureTable[i].name);
        EXPECT_EQ(storedFace(fromPack, static_cast<int>(i)).rgb, asBytes(packedFaces[i].colour()));
    }
    EXPECT_EQ(quiet.out().find("failed to load"), std::string::npos) << quiet.out();
}

// Set-up over the fixtures, then frames: the sky picture, the body, eyes and cubes each drawn by
// their own program, the floor, the sky behind, and the view of the model camera.
TEST(ModelCameraWarehouseScene, DrawsEachMeshGroupWithItsOwnProgram) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    scratch.addBuiltInShaders(builtInShaders);
    writeAllFixtures(scratch);
    writeMiramarFaces(scratch);

    ModelCameraWarehouseScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        const std::string& out = capture.out();
        std::string report = "meshes city: 6\n";
        for (int mesh = 0; mesh < 6; ++mesh) report += "solid: 1\n";
        report += "vertices city: 36\n";
        EXPECT_NE(out.find("Warehouse05.obj\n\n\n\n" + std::string(camerasPath) + "\n\n\n\n\n" + report),
                  std::string::npos)
            << out;
        EXPECT_EQ(occurrences(out, "Cubemap texture failed to load"), 0);
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(scene.lastCameraIndex(), 0);
    EXPECT_EQ(scene.selectedCameraName(), "Cam01");
    EXPECT_EQ(enabledAttributes(scene.skyboxVao), (std::vector<AttributeLayout>{{3, 12, 0}}));
    GLint skyBytes = 0;
    glGetNamedBufferParameteriv(scene.skyboxVbo, GL_BUFFER_SIZE, &skyBytes);
    EXPECT_EQ(skyBytes, 432);
    EXPECT_NE(scene.cube.vao, 0u);
    EXPECT_FALSE(scene.cylinder.interleavedVertices.empty());
    EXPECT_EQ(boundVertexArray(), 0);
    EXPECT_EQ(scene.quatCamera.position, glm::vec3(0.0f)) << "left as the base left it";
    EXPECT_EQ(scene.camera.position, glm::vec3(16.8757f, 1.22552f, 3.9614f));
    EXPECT_FALSE(scene.applyDof);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(storedFace(scene.skyboxCubemap, i).rgb, asBytes(miramarFaces()[static_cast<std::size_t>(i)].colour()));

    // A frame as the window's last final output left the viewport.
    glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
    OutputCapture lookups;
    renderFrame(scene);
    lookups.stop();
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(occurrences(lookups.err(), "Asset texture 79 "), 1) << "the lens dirt and the binding";
    expectLeftAtTheWindow();
    EXPECT_EQ(glInteger(GL_DEPTH_FUNC), GL_LESS) << "after the sky pass";
    const auto [sky, lit, window] = warehousePictures(show, folder, 5);
    // Looking down -x the sky is the "rt" face, dimmed, in the sky picture and above the wall.
    const glm::vec3 skyAhead = miramarFaces()[1].colour() * 0.35f;
    expectNear(glm::vec3(sky.at(450, 253)), skyAhead, 2e-3f);
    expectNear(glm::vec3(lit.at(450, 495)), skyAhead, 2e-3f);
    // The eyes glow blue; the floor lies below the wall, brighter than the clear colour.
    const glm::ivec2 eye = pixelOf(pieceCentre(pieces[0]), scene.camera);
    EXPECT_GT(lit.at(eye.x, eye.y).b, 1.0f);
    const glm::ivec2 floor = pixelOf(glm::vec3(12.0f, -0.56f, 4.0f), scene.camera);
    EXPECT_GT(lit.at(floor.x, floor.y).g, 0.15f);

    // With each program painting its own colour, every piece shows the colour of the program that
    // must draw it: a mesh drawn twice would keep the first colour (GL_LESS).
    const std::array<glm::vec3, 3> paint = {glm::vec3(1, 1, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 1)};
    std::array<std::unique_ptr<Shader>*, 3> slots = {&scene.modelShader, &scene.eyesShader, &scene.cubeShader};
    std::array<std::unique_ptr<Shader>, 3> painters = {paintingProgram(scratch, "paint_body.fs", paint[0]),
                                                       paintingProgram(scratch, "paint_eyes.fs", paint[1]),
                                                       paintingProgram(scratch, "paint_cubes.fs", paint[2])};
    for (std::size_t i = 0; i < 3; ++i) std::swap(*slots[i], painters[i]);
    renderFrame(scene);
    for (std::size_t i = 0; i < 3; ++i) std::swap(*slots[i], painters[i]);
    EXPECT_TRUE(show.glErrors().empty());
    const Picture painted = readTexture(sceneColorTexture);
    show.screenshot(painted, folder, "scene_painted_by_program");
    const glm::ivec2 wall = pixelOf(glm::vec3(8.0f, 3.0f, 4.0f), scene.camera);
    expectNear(glm::vec3(painted.at(wall.x, wall.y)), paint[0]);
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.name);
        const glm::ivec2 at = pixelOf(pieceCentre(piece), scene.camera);
        expectNear(glm::vec3(painted.at(at.x, at.y)), paint[static_cast<std::size_t>(piece.drawnBy)]);
    }

    // The model camera: the view turns to look along its position vector.
    scene.applySelectedCamera();
    EXPECT_EQ(scene.camera.front, scene.statueModel->cameras[0].position);
    renderFrame(scene);
    EXPECT_TRUE(show.glErrors().empty());
    const Picture turned = readTexture(sceneColorTexture);
    show.screenshot(turned, folder, "scene_model_camera");
    EXPECT_TRUE(turned.allFinite());
    EXPECT_GT(turned.pixelsUnlike(lit, 0.05f), lit.width * lit.height / 10);

    // Depth of field blurs by the copied depth and stays free of NaN.
    scene.applyDof = true;
    renderFrame(scene);
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_TRUE(show.target(0).allFinite());
    show.screenshot(show.window(), folder, "window_depth_of_field");
}

// Without the model, camera and sky files, and without any shader file, set-up reports what is
// missing and the frame is still drawn.
TEST(ModelCameraWarehouseScene, ReportsMissingFilesAndDrawsOn) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    expectDrawnWithoutFiles<ModelCameraWarehouseScene>(
        show, folder, {builtInShaders, writeAllFixtures},
        {"meshes city: 0\nvertices city: 0\n",
         "Cubemap texture failed to load at path: ./textures/skyboxes/miramar/miramar_lf.png"},
        {"ERROR::SHADER_COMPILATION_ERROR of type: ", "meshes city: 6\n"});
}
