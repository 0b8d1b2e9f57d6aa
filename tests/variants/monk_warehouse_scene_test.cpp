// The monk warehouse: set-up and frames over fixtures (a building with a face turned away, a
// flat monk, six flat sky faces) and without them; the building at its fixed angles, the three
// monks at their places by the object's scale and rotation, and back faces culled.
#include <gtest/gtest.h>

#include <assimp/matrix4x4.h>
#include <glm/gtc/matrix_transform.hpp>

#include <array>

#include "audio/music.h"
#include "render/asset_textures.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/unused/monk_warehouse_scene.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/monk_warehouse_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/uniform_values.h"
#include "tests/support/warehouse_fixtures.h"

namespace {
using namespace monk_warehouse_fixtures;
const char* const folder = "monk_warehouse";
const std::array<glm::vec3, 3> monkPlaces = {glm::vec3(2.4f, 0.065f, -0.94f), glm::vec3(2.0f, 0.065f, -0.5f),
                                             glm::vec3(2.55f, 0.065f, -0.403f)};

void renderFrame(MonkWarehouseScene& scene) { scene.render(fbos, rtTextures, assetTextures); }

// Where a point of the world shows in the scene picture through the quaternion camera.
glm::ivec2 pixelOf(glm::vec3 world, MonkWarehouseScene& scene) {
    const glm::vec3 p = glm::project(world, scene.quatCamera.getViewMatrix(), meshProjection(45.0f),
                                     glm::vec4(0, 0, RenderParams.renderWidth, RenderParams.renderHeight));
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// The lit monk is yellow: far more red than blue, unlike the sky, the building and the face
// turned away (red, but culled).
bool monkColoured(glm::vec4 colour) { return colour.r - colour.b > 0.15f && colour.g - colour.b > 0.1f; }

int monkPixels(const Picture& picture) {
    int count = 0;
    for (const glm::vec4& pixel : picture.pixels) count += monkColoured(pixel);
    return count;
}

// Looking down on the three monks from above.
void lookDownOnTheMonks(MonkWarehouseScene& scene) {
    scene.quatCamera.setPosition(glm::vec3(2.3f, 4.0f, -0.9f));
    scene.quatCamera.setLookAt(glm::vec3(2.3f, 0.0f, -0.4f));
}

void expectNear(const glm::mat4& actual, const glm::mat4& expected) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(actual[column][row], expected[column][row], 1e-5f);
}
}  // namespace

TEST(MonkWarehouseScene, DrawsTheTurnedBuildingAndThreeMonksWithBackFacesCulled) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    scratch.addBuiltInShaders(builtInShaders);
    writeBuildingAndMonk(scratch);
    writeMiramarFaces(scratch);

    MonkWarehouseScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        EXPECT_NE(capture.out().find("\n\n##### MESH COUNT: 2\n  mesh:Front vertices:6\n  mesh:Back vertices:6\n"
                                     "  vertices count: 12\n\n\n"),
                  std::string::npos)
            << capture.out();
        EXPECT_EQ(occurrences(capture.out(), "Cubemap texture failed to load"), 0);
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());
    ASSERT_EQ(scene.monkModel->meshes.size(), 1u);
    EXPECT_EQ(scene.object1Scale, glm::vec3(0.5f));
    EXPECT_EQ(scene.object1Rotation, glm::vec3(0.0f, 1.0f, 0.0f));

    // Two frames as the window's last final output left the viewport: the second draws its sky
    // picture with the culling the first left on.
    glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
    glDisable(GL_CULL_FACE);
    musicTime = 3.0f;
    renderFrame(scene);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "left on";
    GLint culled = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &culled);
    EXPECT_EQ(culled, GL_BACK);
    expectLeftAtTheWindow();
    renderFrame(scene);
    EXPECT_TRUE(show.glErrors().empty());
    const auto [sky, lit, window] = warehousePictures(show, folder, 5);
    // The sky (the blue front face under the haze) is drawn, not culled, in both passes.
    EXPECT_GT(sky.at(450, 500).b, sky.at(450, 500).r + 0.1f);
    EXPECT_LT(sky.at(450, 500).g, 0.5f) << "not the sky picture's green clear colour";
    EXPECT_GT(lit.at(5, 500).b, lit.at(5, 500).r + 0.1f);
    // The building faces the camera: lit; the face turned away is culled and leaves it showing.
    const glm::ivec2 wall = pixelOf(glm::vec3(1.0f, 0.25f, 4.0f), scene);
    const glm::ivec2 turnedAway = pixelOf(glm::vec3(0.0f, -0.25f, 3.0f), scene);
    const glm::vec4 wallColour = lit.at(wall.x, wall.y);
    EXPECT_GT(wallColour.r + wallColour.g + wallColour.b, 3 * 0.15f);
    EXPECT_GE(lit.at(turnedAway.x, turnedAway.y).b, lit.at(turnedAway.x, turnedAway.y).r) << "no red face";

    // The last monk's matrix: at its place, half size, turned 1 degree about Y.
    glm::mat4 lastMonk = glm::translate(glm::mat4(1.0f), monkPlaces[2]);
    lastMonk = glm::scale(lastMonk, glm::vec3(0.5f));
    lastMonk = glm::rotate(lastMonk, glm::radians(1.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    expectNear(uniformValue<glm::mat4>(scene.modelShader->program, "model"), lastMonk);

    // From above, a monk stands at each of the three places.
    lookDownOnTheMonks(scene);
    renderFrame(scene);
    const Picture above = readTexture(sceneColorTexture);
    show.screenshot(above, folder, "monks_from_above");
    for (const glm::vec3& place : monkPlaces) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.z);
        const glm::ivec2 at = pixelOf(place, scene);
        EXPECT_TRUE(monkColoured(above.at(at.x, at.y)));
    }
    const int halfSize = monkPixels(above);
    EXPECT_GT(halfSize, 3 * 300);

    // Twice the scale and a turn of 45 degrees reach the monks (four times the area) and not the
    // building, which looks the same as before.
    scene.object1Scale = glm::vec3(1.0f);
    scene.object1Rotation = glm::vec3(0.0f, 45.0f, 0.0f);
    renderFrame(scene);
    const Picture larger = readTexture(sceneColorTexture);
    show.screenshot(larger, folder, "monks_from_above_full_size_turned");
    EXPECT_NEAR(static_cast<float>(monkPixels(larger)) / static_cast<float>(halfSize), 4.0f, 0.6f);
    scene.quatCamera.setPosition(glm::vec3(0.0f, 0.0f, -1.0f));
    scene.quatCamera.setLookAt(glm::vec3(0.0f));
    renderFrame(scene);
    EXPECT_EQ(readTexture(sceneColorTexture).pixelsUnlike(lit, 1e-4f), 0);
    EXPECT_TRUE(show.glErrors().empty());
}

// Without the model and sky files, and without any shader file, set-up reports what is missing
// and the frame is still drawn.
TEST(MonkWarehouseScene, ReportsMissingFilesAndDrawsOn) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    expectDrawnWithoutFiles<MonkWarehouseScene>(
        show, folder, {builtInShaders, writeBuildingAndMonk},
        {"##### MESH COUNT: 0\n", "Cubemap texture failed to load at path: ./textures/skyboxes/miramar/miramar_ft.png"},
        {"ERROR::SHADER_COMPILATION_ERROR of type: ", "##### MESH COUNT: 2\n"});
}
