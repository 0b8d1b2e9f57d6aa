// The second city scene: the room's forward picture with the logo and statue models loaded but
// not drawn, the ray-mix pass setting two traced spheres into it by depth, and frames over
// fixtures (a room, a logo, a statue, six flat sky faces) and without them.
#include <gtest/gtest.h>

#include <assimp/matrix4x4.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "audio/music.h"
#include "render/asset_textures.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/unused/city_scene2.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/city2_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/uniform_values.h"
#include "tests/support/vertex_layout.h"
#include "tests/support/warehouse_fixtures.h"

namespace {
using namespace city2_fixtures;
const char* const folder = "city_scene2";
// Where a point of the world shows in the render-size pictures.
glm::ivec2 pixelOf(glm::vec3 world, Camera& camera) {
    const glm::vec3 p = glm::project(world, camera.viewMatrix(), meshProjection(camera.zoom),
                                     glm::vec4(0, 0, RenderParams.renderWidth, RenderParams.renderHeight));
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "component " << c;
}

// At music time pi the pair circles its offset side by side: the first sphere 1.5 towards +z, the
// second 1.5 towards -z.
constexpr float sideBySide = 3.14159265f;
constexpr glm::vec3 firstSphere(0.0f, 0.0f, 1.5f);
constexpr glm::vec3 red(1.0f, 0.0f, 0.0f);
constexpr glm::vec3 blue(0.0f, 0.0f, 1.0f);

bool reddish(glm::vec4 colour) { return colour.r > 0.2f && colour.r > 3.0f * std::max(colour.g, colour.b); }
bool bluish(glm::vec4 colour) { return colour.b > 0.2f && colour.b > 3.0f * std::max(colour.r, colour.g); }
}  // namespace

// Set-up over the fixtures, then frames with the pair in the room, behind the wall and half
// sunk into the floor: a sphere shows only where it is nearer than the room.
TEST(CityScene2, SetsTracedSpheresIntoTheRoomByDepth) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    scratch.addBuiltInShaders(builtInShaders);
    writeModels(scratch);
    writeMiramarFaces(scratch);

    CityScene2 scene;
    EXPECT_EQ(scene.object1Color, glm::vec3(1.0f)) << "white until someone sets them";
    EXPECT_EQ(scene.object2Color, glm::vec3(1.0f));
    {
        OutputCapture capture;
        scene.init(0);
        const std::string& out = capture.out();
        EXPECT_NE(out.find("\n\n\n\nmeshes city: 2\nvertices city: 12\nmeshes statue: 1\nvertices statue: 6\n"),
                  std::string::npos)
            << out;
        EXPECT_EQ(occurrences(out, "Cubemap texture failed to load"), 0);
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(scene.statueModel->meshes.size(), 3u) << "loaded, not reported";
    EXPECT_EQ(boundVertexArray(), 0);
    EXPECT_NE(scene.cube.vao, 0u);
    EXPECT_EQ(scene.camera.position, glm::vec3(16.8757f, 1.22552f, 3.9614f));
    EXPECT_EQ(scene.object1Position, glm::vec3(0.0f, 0.2f, 0.0f));

    scene.object1Color = red;
    scene.object2Color = blue;
    musicTime = sideBySide;
    struct Case {
        const char* name;
        glm::vec3 offset;
    };
    for (const Case& c : {Case{"in_the_room", {0.0f, 0.2f, 0.0f}}, Case{"behind_the_wall", {-10.0f, 0.2f, 0.0f}},
                          Case{"half_in_the_floor", {0.0f, -0.56f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        scene.object1Position = c.offset;
        // As the window's last final output left the viewport.
        glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
        scene.render(fbos, rtTextures, assetTextures);
        EXPECT_TRUE(show.glErrors().empty());
        expectLeftAtTheWindow();
        EXPECT_EQ(glInteger(GL_DEPTH_FUNC), GL_LESS) << "after the sky passes";
        const auto [sky, room, window] = warehousePictures(show, (std::string(folder) + "/" + c.name).c_str(), 5);
        const Picture mixed = show.target(0);
        show.screenshot(mixed, std::string(folder) + "/" + c.name, "ray_mix");
        EXPECT_TRUE(mixed.allFinite());

        // Looking down -x the sky is the "rt" face, dimmed, in the sky picture and above the wall;
        // neither the logo nor the statue covers it.
        const glm::vec3 skyAhead = miramarFaces()[1].colour() * 0.35f;
        expectNear(glm::vec3(sky.at(450, 253)), skyAhead, 2e-3f);
        expectNear(glm::vec3(mixed.at(450, 495)), skyAhead, 2e-3f);
        const glm::ivec2 wall = pixelOf(glm::vec3(-6.0f, 4.0f, -6.0f), scene.camera);
        EXPECT_GT(glm::length(glm::vec3(room.at(wall.x, wall.y)) - skyAhead), 0.1f) << "the wall drawn";

        const glm::ivec2 first = pixelOf(c.offset + firstSphere, scene.camera);
        const glm::ivec2 second = pixelOf(c.offset - firstSphere, scene.camera);
        if (c.offset.x < -6.0f) {
            EXPECT_EQ(mixed.pixelsUnlike(room, 1e-3f), 0) << "the room as it is";
        } else if (c.offset.y < 0.0f) {
            const glm::ivec2 top = pixelOf(c.offset + firstSphere + glm::vec3(0.0f, 0.4f, 0.0f), scene.camera);
            const glm::ivec2 sunk = pixelOf(c.offset + firstSphere - glm::vec3(0.0f, 0.4f, 0.0f), scene.camera);
            EXPECT_TRUE(reddish(mixed.at(top.x, top.y))) << "the half above the floor";
            expectNear(glm::vec3(mixed.at(sunk.x, sunk.y)), glm::vec3(room.at(sunk.x, sunk.y)), 1e-3f);
        } else {
            EXPECT_TRUE(reddish(mixed.at(first.x, first.y)));
            EXPECT_TRUE(bluish(mixed.at(second.x, second.y)));
            EXPECT_TRUE(reddish(window.at(first.x * SceneHarness::windowWidth / RenderParams.renderWidth,
                                          first.y * SceneHarness::windowHeight / RenderParams.renderHeight)));
        }
    }
    expectNear(uniformValue<glm::vec3>(scene.rayMixShader->program, "viewPos"), scene.camera.position);
    expectNear(uniformValue<glm::vec3>(scene.modelShader->program, "viewPos"), scene.camera.position);
    EXPECT_EQ(uniformInt(scene.modelShader->program, "u_use_normal_map"), 1);

    expectHotReloadRebuilds(scene, {&scene.modelShader, &scene.skyboxShader, &scene.dofShader, &scene.cubeMeshShader,
                                    &scene.floorShader, &scene.rayMixShader, &scene.effectMixShader,
                                    &scene.passThroughShader, &scene.greetzFloorShader});
}

// Without the model and sky files, and without any shader file, set-up reports what is missing
// and the frame is still drawn.
TEST(CityScene2, ReportsMissingFilesAndDrawsOn) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    expectDrawnWithoutFiles<CityScene2>(
        show, folder, {builtInShaders, writeModels},
        {"meshes city: 0\nvertices city: 0\nmeshes statue: 0\nvertices statue: 0\n",
         "Cubemap texture failed to load at path: ./textures/skyboxes/miramar/miramar_lf.png"},
        {"ERROR::SHADER_COMPILATION_ERROR of type: ", "meshes city: 2\nvertices city: 12\nmeshes statue: 1\n"});
}
