// The two physically based model scenes: the showcase's cube through the default lit program,
// seen from its default camera (a fixed eye while that is the origin); the instancing scene's
// logo with its physically based texture set under back-face culling, through the rotation of
// its camera, its 5000 undrawn instances, the missing lens dirt, and the reload.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "render/demo_helper.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/unused/pbr_instancing_scene.h"
#include "scenes/unused/pbr_showcase_scene.h"
#include "sync/part_selection.h"
#include "sync/sync_tracks.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/pbr_model_fixtures.h"
#include "tests/support/scene_checks.h"
#include "tests/support/scene_harness.h"
#include "tests/support/uniform_values.h"
#include "tests/support/unused_scene_frame.h"
#include "tests/support/vertex_layout.h"
#include "tests/support/warehouse_fixtures.h"

namespace {
const char* const folder = "pbr_model_scenes";
constexpr int instanceCount = 5000;
constexpr double pi = 3.14159265359;

bool finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

glm::vec4 sceneCentre() {
    const Picture scene = readTexture(sceneColorTexture);
    return scene.mean(scene.width / 2 - 4, scene.height / 2 - 4, scene.width / 2 + 4, scene.height / 2 + 4);
}

GLint attributeDivisor(GLuint vao, GLuint attribute) {
    GLint divisor = -1;
    glGetVertexArrayIndexediv(vao, attribute, GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &divisor);
    return divisor;
}
}  // namespace

// Set-up over the cube: the programs in their order, the spare slot empty, the cameras, lights and
// object transform of the family. Frames from the default camera at the origin and straight above
// or below it (the fixed eye stands in), from a set eye, and with an unusable field of view: the
// view never NaN, "viewPos" the eye, the cube in the middle, culling off afterwards.
TEST(PbrShowcaseScene, DrawsTheCubeFromItsDefaultCamera) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    pbr_model_fixtures::writeAll(scratch);

    PbrShowcaseScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        EXPECT_NE(capture.out().find("#### MESHES: 1\n"), std::string::npos) << capture.out();
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());
    expectLinkedInCreationOrder({scene.modelShader.get(), scene.passThroughShader.get(), scene.dofShader.get()});
    EXPECT_EQ(scene.spareShader, nullptr);
    EXPECT_TRUE(scene.applyBloom && scene.applyFxaa && !scene.applyDof);
    EXPECT_EQ(scene.camera.position, glm::vec3(16.8757f, 1.22552f, 3.9614f));
    EXPECT_EQ(scene.quatCamera.position, glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(scene.object1Position, glm::vec3(0.0f, 0.2f, 0.0f));
    EXPECT_EQ(scene.object1Scale, glm::vec3(0.5f));
    EXPECT_NE(scene.extraQuad.vao, 0u);
    EXPECT_NE(scene.floorQuad.vao, 0u);
    EXPECT_FLOAT_EQ(RenderParams.u_dof_gain, 100.0f);

    struct Case {
        const char* name;
        glm::vec3 cameraPosition;
        float fieldOfView;
        glm::vec3 eye;
    };
    const glm::vec3 cubeColour(pbr_model_fixtures::cubeColour.r, pbr_model_fixtures::cubeColour.g, pbr_model_fixtures::cubeColour.b);
    for (const Case& c : {Case{"default_camera", glm::vec3(0.0f), 45.0f, glm::vec3(0.0f, 0.0f, 3.0f)},
                          Case{"set_eye", glm::vec3(0.5f, 1.0f, 4.0f), 45.0f, glm::vec3(0.5f, 1.0f, 4.0f)},
                          Case{"eye_straight_above", glm::vec3(0.0f, 4.0f, 0.0f), 45.0f, glm::vec3(0.0f, 0.0f, 3.0f)},
                          Case{"eye_straight_below", glm::vec3(0.0f, -2.0f, 0.0f), 45.0f, glm::vec3(0.0f, 0.0f, 3.0f)},
                          Case{"unusable_field_of_view", glm::vec3(0.0f), NAN, glm::vec3(0.0f, 0.0f, 3.0f)}}) {
        SCOPED_TRACE(c.name);
        scene.defaultCameraPosition = c.cameraPosition;
        SyncValues.global_fov = c.fieldOfView;
        glEnable(GL_CULL_FACE);
        renderUnusedScene(scene, 2.0f, 1.0f);
        EXPECT_TRUE(show.glErrors().empty());
        const GLuint program = scene.modelShader->program;
        EXPECT_TRUE(finite(uniformValue<glm::mat4>(program, "view")));
        EXPECT_TRUE(finite(uniformValue<glm::mat4>(program, "projection")));
        EXPECT_EQ(uniformValue<glm::vec3>(program, "viewPos"), c.eye);
        EXPECT_EQ(scene.eyePosition, c.eye);
        EXPECT_EQ(scene.eyeTarget, glm::vec3(0.0f));
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE)) << "the cube is drawn with both sides";
        expectLeftAtTheWindow();
        const Picture window = show.window();
        show.screenshot(window, folder, std::string("showcase_") + c.name);
        show.screenshot(readTexture(sceneColorTexture), folder, std::string("showcase_scene_") + c.name);
        EXPECT_TRUE(window.allFinite());
        // The lit cube in the middle: its colour's hue, far from the grey-blue clear colour.
        const glm::vec4 centre = sceneCentre();
        EXPECT_GT(centre.r, centre.b + 0.1f);
        EXPECT_GT(centre.g, centre.b);
    }

    // camera:global_fov sets the field of view: at 90 degrees the cube covers well under half of
    // what it covers at 45.
    const auto cubePixels = [&](float fieldOfView) {
        scene.defaultCameraPosition = glm::vec3(0.0f);
        SyncValues.global_fov = fieldOfView;
        renderUnusedScene(scene, 2.0f, 1.0f);
        int count = 0;
        for (const glm::vec4& p : readTexture(sceneColorTexture).pixels) count += p.r > p.b + 0.1f && p.g > p.b;
        return count;
    };
    const int narrow = cubePixels(45.0f), wide = cubePixels(90.0f);
    EXPECT_GT(narrow, 1000);
    EXPECT_LT(wide, narrow * 2 / 5);
    SyncValues.global_fov = 0.0f;
}

// Set-up over the logo with its texture set: every slot but the occlusion map filled, 5000
// instances drawn z, y, x from the generator, the quad of corners +-1 in the instanced layout,
// asset 8 bound once. Frames: the logo lit in the middle under back-face culling that stays on,
// the flags sent, the camera's position as "u_camera_pos", lens dirt 79 reported once and none
// used. The reload rebuilds the three programs.
TEST(PbrInstancingScene, DrawsTheLogoWithItsTextureSetAndLeavesCullingOn) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    pbr_model_fixtures::writeAll(scratch);

    PbrInstancingScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        EXPECT_NE(capture.out().find("#### MESHES: 1\n"), std::string::npos) << capture.out();
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(boundVertexArray(), 0);
    expectLinkedInCreationOrder({scene.pbrShader.get(), scene.passThroughShader.get(), scene.dofShader.get()});
    EXPECT_EQ(scene.spareShader, nullptr);
    EXPECT_EQ(scene.spareShader2, nullptr);
    EXPECT_EQ(scene.instanceOffset, glm::vec3(-1.0f));

    ASSERT_EQ(scene.showcaseModel->meshes.size(), 1u);

    // The instances: inside the box, numbered 0, angles in [0, pi).
    ASSERT_EQ(scene.particlePositions.size(), static_cast<std::size_t>(instanceCount));
    ASSERT_EQ(scene.particleAngles.size(), static_cast<std::size_t>(instanceCount));
    int outside = 0, badAngles = 0;
    for (int i = 0; i < instanceCount; ++i) {
        const glm::vec3 p = scene.particlePositions[static_cast<std::size_t>(i)];
        outside += !(p.x >= -7.0f && p.x <= 7.0f && p.y >= 0.0f && p.y <= 7.0f && p.z >= -7.0f && p.z <= 7.0f);
        const float angle = scene.particleAngles[static_cast<std::size_t>(i)];
        badAngles += !(angle >= 0.0f && angle < static_cast<float>(pi));
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(badAngles, 0);
    EXPECT_EQ(bufferContents<float>(scene.particleIndexBuffer), std::vector<float>(instanceCount, 0.0f));
    EXPECT_EQ(bufferContents<glm::vec3>(scene.particlePositionBuffer), scene.particlePositions);
    EXPECT_EQ(bufferContents<float>(scene.particleAngleBuffer), scene.particleAngles);
    EXPECT_EQ(bufferContents<float>(scene.particleQuadBuffer),
              (std::vector<float>{1, 1, 0, 1, 1, 1, -1, 0, 1, 0, -1, -1, 0, 0, 0, -1, 1, 0, 0, 1}));
    EXPECT_EQ(bufferContents<GLuint>(scene.particleElementBuffer), (std::vector<GLuint>{0, 1, 3, 1, 2, 3}));
    EXPECT_EQ(enabledAttributes(scene.particleVao),
              (std::vector<AttributeLayout>{{3, 20, 0}, {2, 20, 12}, {3, 12, 0}, {1, 4, 0}, {1, 4, 0}}));
    for (GLuint attribute = 0; attribute < 5; ++attribute)
        EXPECT_EQ(attributeDivisor(scene.particleVao, attribute), attribute < 2 ? 0 : 1) << attribute;

    // The draws, in order: z, y, x, then the angle.
    {
        PbrInstancingScene drawn;
        seedRandomDouble(5);
        drawn.setupInstances();
        seedRandomDouble(5);
        for (std::size_t i = 0; i < drawn.particlePositions.size(); ++i) {
            const auto z = static_cast<float>(randomDouble(-7.0, 7.0));
            const auto y = static_cast<float>(randomDouble(0.0, 7.0));
            const auto x = static_cast<float>(randomDouble(-7.0, 7.0));
            const auto angle = static_cast<float>(randomDouble(0.0, 1.0) * pi);
            ASSERT_EQ(drawn.particlePositions[i], glm::vec3(x, y, z)) << i;
            ASSERT_EQ(drawn.particleAngles[i], angle) << i;
        }
    }

    scene.bindTextures(assetTextures);
    EXPECT_EQ(textureOnUnit(assetTextures[8]), assetTextures[8]);
    glActiveTexture(GL_TEXTURE0 + assetTextures[8]);
    glBindTexture(GL_TEXTURE_2D, 0);
    scene.bindTextures(assetTextures);
    EXPECT_EQ(textureOnUnit(assetTextures[8]), 0u) << "bound once only";
    glActiveTexture(GL_TEXTURE0 + assetTextures[8]);
    glBindTexture(GL_TEXTURE_2D, assetTextures[8]);

    {
        OutputCapture capture;
        renderUnusedScene(scene, 2.0f, 3.0f);
        renderUnusedScene(scene, 2.5f, 5.0f);
        capture.stop();
        EXPECT_EQ(occurrences(capture.err(), "Asset texture 79 "), 1) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(lensDirtTexture, 0u);
    // The slots the first draw filled from the texture set.
    const Mesh& logo = scene.showcaseModel->meshes[0];
    EXPECT_TRUE(logo.diffuse.has && logo.normal.has && logo.metallic.has && logo.roughness.has && logo.height.has);
    EXPECT_FALSE(logo.lightmap.has) << "no occlusion image beside the logo";
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FLOAT_EQ(scene.halfPartTime, 2.5f);
    const GLuint program = scene.pbrShader->program;
    for (const char* flag : {"material.has_normal", "material.has_metallic", "material.has_roughness",
                             "material.has_heightmap"})
        EXPECT_EQ(uniformInt(program, flag), 1) << flag;
    EXPECT_EQ(uniformInt(program, "material.has_ao"), 0);
    EXPECT_EQ(uniformValue<glm::vec3>(program, "u_camera_pos"), scene.camera.position);
    EXPECT_TRUE(finite(uniformValue<glm::mat4>(program, "view")));
    expectLeftAtTheWindow();
    const Picture window = show.window();
    show.screenshot(window, folder, "instancing_window");
    show.screenshot(readTexture(sceneColorTexture), folder, "instancing_scene");
    EXPECT_TRUE(window.allFinite());
    // The green logo lit in the middle.
    const glm::vec4 centre = sceneCentre();
    EXPECT_GT(centre.g, centre.r + 0.1f);
    EXPECT_GT(centre.g, centre.b + 0.1f);

    // Mirrored front to back, the logo shows the camera its back: culled, only the clear colour
    // is left.
    scene.object1Scale.z = -scene.object1Scale.z;
    renderUnusedScene(scene, 2.5f, 5.0f);
    EXPECT_EQ(readTexture(sceneColorTexture).pixelsUnlike(glm::vec4(0.1f, 0.1f, 0.15f, 1.0f), 0.01f), 0);

    expectHotReloadRebuilds(scene, {&scene.pbrShader, &scene.passThroughShader, &scene.dofShader});
}
