// The VU dance, the first dancer room and the pose-morph dancer: set-up and frames over fixture
// dancers (nine flat poses side by side, so the pose drawn shows by where it stands) and a room,
// the pose a track chooses, the state a frame leaves, the morph meshes built from the poses, and
// set-up and frames without the files.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "render/asset_textures.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/unused/dancer_room_scene.h"
#include "scenes/unused/pose_morph_dancer_scene.h"
#include "scenes/unused/vu_dance_scene.h"
#include "sync/sync_tracks.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/dancer_variant_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/uniform_values.h"
#include "tests/support/unused_scene_frame.h"
#include "tests/support/warehouse_fixtures.h"

namespace {
using namespace dancer_variant_fixtures;

const char* const folder = "dancer_variants";
const float notANumber = std::numeric_limits<float>::quiet_NaN();
// Where a point of the model shows, through the matrices the program drew with.
glm::ivec2 pixelOf(glm::vec3 local, GLuint program) {
    const glm::mat4 model = uniformValue<glm::mat4>(program, "model");
    const glm::mat4 view = uniformValue<glm::mat4>(program, "view");
    const glm::mat4 projection = uniformValue<glm::mat4>(program, "projection");
    const glm::vec3 p = glm::project(local, view * model, projection,
                                     glm::vec4(0, 0, RenderParams.renderWidth, RenderParams.renderHeight));
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

bool differs(glm::vec4 a, glm::vec4 b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.03f;
}

// For every mesh track value: a frame, then which of the nine pose places differ from the frame
// without a dancer. `place(k)` is where pose k's square shows.
struct ChoiceCase {
    float track;
    int drawn;  // the pose place expected drawn, -1 for none
};
template <class Scene, class Place>
void expectChoices(const SceneHarness& show, Scene& scene, const char* name, const std::vector<ChoiceCase>& cases,
                   const Place& place, float partSeconds) {
    SyncValues.dance_mesh_object = -1.0f;
    // The first frame draws with the culling the test began with; later ones with what it left.
    renderUnusedScene(scene, 10.0f, partSeconds);
    renderUnusedScene(scene, 10.0f, partSeconds);
    const Picture empty = readTexture(sceneColorTexture);
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << name << " dance_mesh_object " << c.track);
        SyncValues.dance_mesh_object = c.track;
        renderUnusedScene(scene, 10.0f, partSeconds);
        const Picture picture = readTexture(sceneColorTexture);
        show.screenshot(picture, folder, std::string(name) + "_mesh_" + std::to_string(c.track));
        EXPECT_TRUE(picture.allFinite());
        for (int k = 0; k < PoseMorphDancerScene::poseCount + 1; ++k) {
            const glm::ivec2 at = place(k);
            if (at.x < 0) continue;
            EXPECT_EQ(differs(picture.at(at.x, at.y), empty.at(at.x, at.y)), k == c.drawn) << "place " << k;
        }
        const Picture window = show.window();
        EXPECT_TRUE(window.allFinite());
        EXPECT_GT(window.mean().r + window.mean().g + window.mean().b, 0.05f) << "the chain reached the window";
    }
}

void expectLeftBehind() {
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(glInteger(GL_CULL_FACE_MODE), GL_BACK);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glInteger(GL_DEPTH_FUNC), GL_LESS);
}
}  // namespace

TEST(VuDanceScene, DrawsTheChosenPoseTurningOverTheGlowingBackground) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    scratch.addBuiltInShaders(builtInShaders);
    writeDancer(scratch);
    VuDanceScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        EXPECT_NE(capture.out().find("\n\n##### MESH COUNT: 9\n  mesh:Mesh01 vertices:6\n"), std::string::npos)
            << capture.out();
        EXPECT_NE(capture.out().find("  mesh:Mesh09 vertices:6\n  vertices count: 54\n\n\n"), std::string::npos);
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_FALSE(scene.applyDof);
    EXPECT_EQ(scene.object1Position, glm::vec3(0.0f, 0.2f, 0.0f));
    EXPECT_EQ(scene.quatCamera.position, glm::vec3(0.745368f, 0.190495f, -4.20737f));

    SyncValues = SyncValueRecord{};
    glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
    const GLuint program = scene.modelShader->program;
    expectChoices(show, scene, "vu_dance", {{0.0f, 0}, {8.0f, 8}, {3.9f, 3}, {-1.0f, -1}, {9.0f, -1}, {notANumber, -1}},
                  [&](int k) { return k < poseMeshes ? pixelOf(poseCentre(k), program) : glm::ivec2(-1); }, 0.0f);
    expectLeftBehind();
    // The background picture went into render target 1 at the render size.
    EXPECT_GT(show.target(1).mean().r + show.target(1).mean().g + show.target(1).mean().b, 0.01f);
    EXPECT_TRUE(show.glErrors().empty());

    // At 22.5 seconds of part time the dancer has turned -360 degrees: it stands as at 0.
    SyncValues.dance_mesh_object = 4.0f;
    renderUnusedScene(scene, 10.0f, 0.0f);
    const Picture atStart = readTexture(sceneColorTexture);
    renderUnusedScene(scene, 10.0f, 22.5f);
    EXPECT_LT(readTexture(sceneColorTexture).pixelsUnlike(atStart, 0.02f), 40);
    renderUnusedScene(scene, 10.0f, 5.0f);
    const Picture turned = readTexture(sceneColorTexture);
    show.screenshot(turned, folder, "vu_dance_turned");
    EXPECT_GT(turned.pixelsUnlike(atStart, 0.02f), 200);

    // The camera stands on the -z side. Turning by -16 degrees a second takes the right-hand end of
    // the row (pose 8) away from it first: at -45 degrees (2.8125 s) that pose shows smaller than at
    // -315 degrees (19.6875 s).
    const auto poseEightPixels = [&](float partSeconds) {
        SyncValues.dance_mesh_object = -1.0f;
        renderUnusedScene(scene, 10.0f, partSeconds);
        const Picture without = readTexture(sceneColorTexture);
        SyncValues.dance_mesh_object = 8.0f;
        renderUnusedScene(scene, 10.0f, partSeconds);
        return readTexture(sceneColorTexture).pixelsUnlike(without, 0.02f);
    };
    const int awayFirst = poseEightPixels(2.8125f), nearerLater = poseEightPixels(19.6875f);
    EXPECT_GT(awayFirst, 100);
    EXPECT_GT(nearerLater, awayFirst * 5 / 4);
}

TEST(FirstDancerRoomScene, DrawsTheRoomTheArrowsOverItAndTheChosenPose) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    EXPECT_EQ(DancerRoomScene::meshName(0), "Mesh01");
    EXPECT_EQ(DancerRoomScene::meshName(8), "Mesh09");
    EXPECT_EQ(DancerRoomScene::meshName(9), "");
    EXPECT_EQ(DancerRoomScene::meshName(-1), "");
    ScratchWorkingFolder scratch;
    scratch.addBuiltInShaders(builtInShaders);
    writeRoom(scratch);
    DancerRoomScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(scene.applyDof);
    EXPECT_EQ(scene.objectName1(), "Vinyl");
    EXPECT_EQ(scene.objectName4(), "Dancer");
    EXPECT_EQ(scene.object3Position, glm::vec3(0.0f, 0.0f, -30.0f));

    // The camera 3.5 units back from the origin and a little above the floor, looking down on it;
    // the rings at size 3; the arrows between.
    SyncValues = SyncValueRecord{};
    SyncValues.cam_y = -0.3f;
    SyncValues.cam_z = -3.5f;
    SyncValues.cam_rx = 20.0f;
    SyncValues.dance_circle_1 = SyncValues.dance_circle_2 = SyncValues.dance_circle_3 = 3.0f;
    SyncValues.dance_arrows_1 = 0.3f;
    SyncValues.dance_arrows_2 = -0.4f;
    glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
    const GLuint program = scene.dancerShader->program;
    expectChoices(show, scene, "dancer_room", {{0.0f, 0}, {8.0f, 8}, {-1.0f, -1}, {9.0f, -1}, {notANumber, -1}},
                  [&](int k) { return k < poseMeshes ? pixelOf(poseCentre(k), program) : glm::ivec2(-1); }, 1.0f);
    expectLeftBehind();
    EXPECT_EQ(scene.object3Position.z, -0.4f) << "the last arrow's depth stays";
    EXPECT_TRUE(show.glErrors().empty());
    // The pattern into render target 2; the arrows, drawn whatever the depth, red over the room.
    EXPECT_TRUE(show.target(2).allFinite());
    const Picture room = readTexture(sceneColorTexture);
    const glm::ivec2 arrow = pixelOf(glm::vec3(0.0f, 0.1f, 0.3f), scene.roomShader->program);
    EXPECT_GT(room.at(arrow.x, arrow.y).r, room.at(arrow.x, arrow.y).b + 0.1f);

    // Rings at size 0 collapse: the picture changes where they were.
    SyncValues.dance_circle_1 = SyncValues.dance_circle_2 = SyncValues.dance_circle_3 = 0.0f;
    renderUnusedScene(scene, 10.0f, 1.0f);
    const Picture noRings = readTexture(sceneColorTexture);
    show.screenshot(noRings, folder, "dancer_room_no_rings");
    EXPECT_GT(noRings.pixelsUnlike(room, 0.02f), 100);
    // The rings hid no part of the arrows: as many red pixels show with them as without.
    const auto redPixels = [](const Picture& picture) {
        int count = 0;
        for (const glm::vec4& p : picture.pixels) count += p.r > 0.5f && p.g < 0.2f && p.b < 0.2f;
        return count;
    };
    EXPECT_GT(redPixels(room), 1000);
    EXPECT_EQ(redPixels(room), redPixels(noRings));
}

TEST(PoseMorphDancerScene, BuildsTheMorphMeshesAndDrawsTheChosenPoseBetweenItsTwoMeshes) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    scratch.addBuiltInShaders(builtInShaders);
    writeDancer(scratch);
    PoseMorphDancerScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        EXPECT_NE(capture.out().find("  vertices count: 54\n\n\nmin x:999.9\nmax x:-999.9\nmin y:999.9\nmax y:-999.9\n"
                                     "min z:999.9\nmax z:-999.9\n"),
                  std::string::npos)
            << capture.out();
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    // Pose 1 pairs Mesh01's vertices with Mesh02's, in order, with Mesh01's indices.
    for (int k = 0; k < PoseMorphDancerScene::poseCount; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(scene.poses[k]);
        EXPECT_EQ(scene.poses[k]->name, "Pose" + std::to_string(k + 1));
        EXPECT_FALSE(scene.poses[k]->material.is_solid);
    }
    const Mesh& first = scene.dancerModel->meshes[0];
    const Mesh& second = scene.dancerModel->meshes[1];
    ASSERT_EQ(scene.poses[0]->vertices.size(), first.vertices.size());
    for (std::size_t i = 0; i < first.vertices.size(); ++i) {
        EXPECT_EQ(scene.poses[0]->vertices[i].a, first.vertices[i].position);
        EXPECT_EQ(scene.poses[0]->vertices[i].b, first.vertices[i].normal);
        EXPECT_EQ(scene.poses[0]->vertices[i].c, second.vertices[i].position);
        EXPECT_EQ(scene.poses[0]->vertices[i].d, second.vertices[i].normal);
    }
    EXPECT_EQ(scene.poses[0]->indices, first.indices);
    EXPECT_EQ(scene.poses[0]->material.diffuse_color, first.material.diffuse_color);

    // The frame tracks reach the vertex program truncated toward zero; NaN as 0.
    const GLuint program = scene.dancerShader->program;
    SyncValues = SyncValueRecord{};
    const struct {
        float track;
        int sent;
    } frames[] = {{2.9f, 2}, {-0.5f, 0}, {-3.7f, -3}, {notANumber, 0}, {1e20f, 0}};
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.track);
        SyncValues.dance_from_frame = SyncValues.dance_to_frame = frame.track;
        renderUnusedScene(scene, 10.0f, 0.5f);
        EXPECT_EQ(uniformInt(program, "vertex_from"), frame.sent);
        EXPECT_EQ(uniformInt(program, "vertex_to"), frame.sent);
    }
    SyncValues.dance_from_frame = SyncValues.dance_to_frame = 0.0f;

    // At 0.5 s of part time the dancer is turned 180 degrees and faces the camera. Place k of the
    // table: where pose k's first square stands (mix 0).
    glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
    const auto place = [&](int k) {
        return k < PoseMorphDancerScene::poseCount ? pixelOf(poseCentre(k), program) : glm::ivec2(-1);
    };
    expectChoices(show, scene, "pose_morph", {{0.0f, 0}, {7.0f, 7}, {8.0f, -1}, {-1.0f, -1}, {notANumber, -1}}, place,
                  0.5f);
    EXPECT_TRUE(show.glErrors().empty());

    // At mix 1 pose 1 stands where Mesh02 is; past 1 it stays there. Stepping back through the
    // frames runs the morph the other way.
    SyncValues.dance_mesh_object = 0.0f;
    const struct {
        const char* name;
        float mix, from, to;
        int at;
    } morphs[] = {{"mix_0", 0.0f, 0.0f, 0.0f, 0}, {"mix_1", 1.0f, 0.0f, 0.0f, 1}, {"mix_5", 5.0f, 0.0f, 0.0f, 1},
                  {"mix_1_backwards", 1.0f, 3.0f, 2.0f, 0}};
    SyncValues.dance_mesh_object = -1.0f;
    renderUnusedScene(scene, 10.0f, 0.5f);
    const Picture empty = readTexture(sceneColorTexture);
    SyncValues.dance_mesh_object = 0.0f;
    for (const auto& morph : morphs) {
        SCOPED_TRACE(morph.name);
        SyncValues.dance_mix_amount = morph.mix;
        SyncValues.dance_from_frame = morph.from;
        SyncValues.dance_to_frame = morph.to;
        renderUnusedScene(scene, 10.0f, 0.5f);
        const Picture picture = readTexture(sceneColorTexture);
        show.screenshot(picture, folder, std::string("pose_morph_") + morph.name);
        for (int k = 0; k < 2; ++k) {
            const glm::ivec2 at = pixelOf(poseCentre(k), program);
            EXPECT_EQ(differs(picture.at(at.x, at.y), empty.at(at.x, at.y)), k == morph.at) << "place " << k;
        }
    }
    float sentMix = -1.0f;
    glGetUniformfv(program, glGetUniformLocation(program, "vertex_alpha"), &sentMix);
    EXPECT_EQ(sentMix, 1.0f) << "held within [0, 1]";
}

// A second mesh with fewer vertices than the first leaves that pose empty; a missing mesh leaves
// both its poses empty; the others are built and the frame is drawn.
TEST(PoseMorphDancerScene, LeavesPosesEmptyWhereTheSecondMeshIsShortOrMissing) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    scratch.addBuiltInShaders(builtInShaders);
    std::vector<FixtureMesh> meshes = poseFixtures(true);
    meshes[1].corners.resize(3);  // Mesh02: one triangle
    meshes.erase(meshes.begin() + 5);  // no Mesh06
    writeModelFixture(scratch.write("./objects/dance/DanceDance03.fbx", std::string_view()), meshes);
    PoseMorphDancerScene scene;
    {
        OutputCapture capture;
        scene.init(0);
    }
    const bool built[PoseMorphDancerScene::poseCount] = {false, true, true, true, false, false, true, true};
    for (int k = 0; k < PoseMorphDancerScene::poseCount; ++k) EXPECT_EQ(scene.poses[k] != nullptr, built[k]) << k;
    SyncValues = SyncValueRecord{};
    for (float pose : {0.0f, 4.0f, 1.0f}) {
        SyncValues.dance_mesh_object = pose;
        renderUnusedScene(scene, 10.0f, 0.5f);
        EXPECT_TRUE(show.window().allFinite());
    }
    EXPECT_TRUE(show.glErrors().empty());
}

// Without the model files, and without any shader file, set-up says what is missing and the
// frames are still drawn.
TEST(DancerVariantScenes, ReportMissingFilesAndDrawOn) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    SyncValues = SyncValueRecord{};
    const std::vector<const char*> noShaders = {"ERROR::SHADER_COMPILATION_ERROR of type: "};
    expectDrawnWithoutFiles<VuDanceScene>(show, folder, {builtInShaders, writeDancer}, {"##### MESH COUNT: 0\n"},
                                          {"ERROR::SHADER_COMPILATION_ERROR of type: ", "##### MESH COUNT: 9\n"});
    expectDrawnWithoutFiles<PoseMorphDancerScene>(show, folder, {builtInShaders, writeDancer},
                                                  {"##### MESH COUNT: 0\n", "min x:999.9\n"}, noShaders);
    expectDrawnWithoutFiles<DancerRoomScene>(show, folder, {builtInShaders, writeRoom}, {"---IMPORT ERROR:"},
                                             noShaders);
}
