// part 13: the set-up and whole frames for a table of track settings; the dancer layer's poses,
// passes and explosion; the room's rings, record, arrows and texts; the mirror overlay fading out;
// the pre-render for part 12's cross-fade and the slide into part 14's background; and the
// background, pattern and glitch programs alone.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "render/asset_textures.h"
#include "render/model.h"
#include "render/model_registry.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/corvanel_dancer_room_scene2.h"
#include "sync/sync_tracks.h"
#include "tests/support/effect_pass.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/marker_program.h"
#include "tests/support/output_capture.h"
#include "tests/support/rgba_picture.h"
#include "tests/support/scene_checks.h"
#include "tests/support/scene_depth.h"
#include "tests/support/scene_harness.h"

namespace {
const char* const folder = "dancer_room";
constexpr int part = 13;
constexpr float musicSeconds = 100.0f;
constexpr float partSeconds = 2.5f;  // past the mirror overlay
const float notANumber = std::numeric_limits<float>::quiet_NaN();

// Fixed tracks: the eye where the frame driver puts it for part 12's cross-fade, the four lights
// at their resting places, pose 1 under pose 2 half seen, the rings at their size, two words.
void setTracks() {
    SyncValues = SyncValueRecord{};
    SyncValues.cam_y = -0.5f;
    SyncValues.cam_z = -2.65f;
    SyncValues.cam_rx = 9.0f;
    SyncValues.global_fov = 45.0f;
    SyncValues.focal_depth = 2.6;
    SyncValues.focal_length = 4.0;
    SyncValues.focal_stop = 2.0;
    const glm::vec3 lights[4] = {{2, 2, 2}, {-2, 2, 2}, {0, 3, -2}, {0, 1, 3}};
    float* const positions[4][3] = {{&SyncValues.pl1_pos_x, &SyncValues.pl1_pos_y, &SyncValues.pl1_pos_z},
                                    {&SyncValues.pl2_pos_x, &SyncValues.pl2_pos_y, &SyncValues.pl2_pos_z},
                                    {&SyncValues.pl3_pos_x, &SyncValues.pl3_pos_y, &SyncValues.pl3_pos_z},
                                    {&SyncValues.pl4_pos_x, &SyncValues.pl4_pos_y, &SyncValues.pl4_pos_z}};
    for (int i = 0; i < 4; ++i)
        for (int axis = 0; axis < 3; ++axis) *positions[i][axis] = lights[i][axis];
    SyncValues.pl1_state = SyncValues.pl2_state = SyncValues.pl3_state = SyncValues.pl4_state = 1.0f;
    SyncValues.dance_mesh_object = 0.0f;
    SyncValues.dance_mesh_object2 = 1.0f;
    SyncValues.dance_mix_amount = 0.5f;
    SyncValues.dance_circle_1 = SyncValues.dance_circle_2 = SyncValues.dance_circle_3 = 1.0f;
    SyncValues.dance_text1_visible = SyncValues.dance_text3_visible = 1.0f;
    SyncValues.dance_text_zpos = -2.0f;
    SyncValues.dance_text_emissive = 1.0f;
}

// The room alone: the tracks with no dancer and no words.
void setRoomTracks() {
    setTracks();
    SyncValues.dance_mesh_object = SyncValues.dance_mesh_object2 = -1.0f;
    SyncValues.dance_text1_visible = SyncValues.dance_text3_visible = 0.0f;
}

// One frame of the part at that part time, without a GL error.
void renderAt(SceneHarness& show, float seconds) {
    show.renderPart(part, musicSeconds + seconds, seconds);
    EXPECT_TRUE(show.glErrors().empty());
}

// The window after a frame, finite, written for a person to look at.
Picture windowAt(SceneHarness& show, float seconds, const std::string& name) {
    renderAt(show, seconds);
    Picture window = show.window();
    EXPECT_TRUE(window.allFinite()) << name;
    show.screenshot(window, folder, name);
    return window;
}

// The dancer layer of a frame; written out when named.
Picture dancerLayerAt(SceneHarness& show, float seconds, const std::string& name = "") {
    renderAt(show, seconds);
    Picture layer = readTexture(precalcTexture);
    EXPECT_TRUE(layer.allFinite()) << name;
    if (!name.empty()) show.screenshot(layer, folder, name);
    return layer;
}

// The room pass alone, with the tracks as they stand, over the background of the last frame; its
// depth is copied as the part copies it.
Picture roomOf(SceneHarness& show, const std::string& name = "") {
    copySyncValues(SyncValues, RenderParams);
    dancerRoomScene.renderRoom(fbos, rtTextures, assetTextures, dancerRoomScene.pointLightPosition, trackView());
    copySceneDepth(DepthCopy::EveryFrame, true);
    EXPECT_TRUE(show.glErrors().empty()) << name;
    Picture room = readTexture(sceneColorTexture);
    EXPECT_TRUE(room.allFinite()) << name;
    if (!name.empty()) show.screenshot(room, folder, name);
    return room;
}

// The dancer layer's pixels whose alpha is near the value.
int alphaNear(const Picture& layer, float alpha) {
    return static_cast<int>(std::count_if(layer.pixels.begin(), layer.pixels.end(),
                                          [&](const glm::vec4& p) { return std::fabs(p.a - alpha) < 0.01f; }));
}

int drawnPixels(const Picture& layer) { return layer.width * layer.height - alphaNear(layer, 0.0f); }

float floatUniform(Shader* shader, const char* name) {
    float value = 0.0f;
    glGetUniformfv(shader->program, glGetUniformLocation(shader->program, name), &value);
    return value;
}

void expectStateAfterPart() {
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glInteger(GL_DEPTH_FUNC), GL_LESS);
}
}  // namespace

// The set-up of the part, then frames for a table of track settings: each draws without a GL
// error to a finite picture that is not one flat colour, and leaves culling and blending off and
// the depth function GL_LESS.
TEST(DancerRoomScene, SetsUpAndDrawsEveryTrackSetting) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    CorvanelDancerRoomScene2& scene = dancerRoomScene;
    EXPECT_TRUE(scene.applyBloom && scene.applyFxaa && scene.applyDof);
    EXPECT_EQ(scene.quatCamera.position, glm::vec3(0.0388936f, 1.94672f, -2.32977f));
    EXPECT_EQ(scene.quatCamera.lookAt, glm::vec3(0.0498855f, 1.49586f, -1.43724f));
    EXPECT_EQ(scene.defaultCameraPosition, glm::vec3(0.0f, -0.5f, -2.647f));
    EXPECT_EQ(scene.defaultCameraRotation, glm::vec3(12.353f, 0.0f, 0.0f));
    EXPECT_EQ(scene.pointLightPosition[0], glm::vec3(0.4f, -0.268f, 0.268f));
    EXPECT_EQ(scene.pointLightPosition[1], glm::vec3(-1.342f, -0.805f, -0.268f));
    EXPECT_EQ(scene.pointLightPosition[3], glm::vec3(0.0f, 0.0f, -3.0f));
    EXPECT_EQ(scene.object1Rotation, glm::vec3(-180.0f, 0.0f, 0.0f));
    EXPECT_EQ(scene.object2Position, glm::vec3(0.0f, 0.019f, 0.0f));
    EXPECT_EQ(scene.object3Position, glm::vec3(0.0f, 0.0f, -30.0f));
    EXPECT_EQ(scene.object3Scale, glm::vec3(3.0f));
    EXPECT_EQ(scene.object4Scale, glm::vec3(1.0f));
    EXPECT_EQ(scene.objectName1() + scene.objectName2() + scene.objectName3() + scene.objectName4(),
              "VinylCirclesArrowsDancer");
    for (const auto& [index, name] : std::vector<std::pair<int, std::string>>{
             {0, "Mesh01"}, {3, "Mesh04"}, {8, "Mesh09"}, {-1, ""}, {9, ""}, {1 << 30, ""}})
        EXPECT_EQ(CorvanelDancerRoomScene2::meshName(index), name) << index;
    expectLinkedInCreationOrder({scene.roomShader, scene.alphaShader, scene.dancerShader, scene.dancerPassThroughShader,
                                 scene.textShader, scene.passThroughShader, scene.dofShader, scene.backgroundShader,
                                 scene.ptextureShader, scene.nextBackgroundShader, scene.transitionShader,
                                 scene.quadShader, scene.alphaGlitchShader, scene.logoShader});
    ASSERT_NE(scene.dancerModel, nullptr);
    {
        OutputCapture quiet;
        for (const char* mesh : {"Mesh01", "Mesh05", "Mesh09", "RingMesh01", "RingMesh03", "VinylMesh", "VinylMesh0",
                                 "ArrowsMesh01", "ArrowsMesh02", "Text01Mesh", "Text08Mesh"})
            EXPECT_NE(scene.dancerModel->getMeshByName(mesh), nullptr) << mesh;
    }

    struct Case {
        const char* name;
        void (*tracks)();
    };
    const Case cases[] = {
        {"tracks_at_0", [] { SyncValues = SyncValueRecord{}; }},
        {"fixed", [] { setTracks(); }},
        {"exploding_turned", [] {
             setTracks();
             SyncValues.dance_explode = 2.0f;
             SyncValues.dance_rotate_y = 60.0f;
             SyncValues.cam_ry = 20.0f;
         }},
        {"all_words_sliced_half_faded", [] {
             setTracks();
             for (float* text : {&SyncValues.dance_text2_visible, &SyncValues.dance_text4_visible,
                                 &SyncValues.dance_text5_visible, &SyncValues.dance_text6_visible,
                                 &SyncValues.dance_text7_visible, &SyncValues.dance_text8_visible})
                 *text = 1.0f;
             SyncValues.slice = 0.3f;
             SyncValues.crossfade = 0.5f;
         }},
        {"not_numbers", [] {
             setTracks();
             for (float* track : {&SyncValues.dance_mesh_object, &SyncValues.dance_mesh_object2, &SyncValues.dance_explode,
                                  &SyncValues.dance_rotate_y, &SyncValues.dance_mix_amount, &SyncValues.dance_circle_2,
                                  &SyncValues.dance_vinyl_rotation, &SyncValues.dance_arrows_1, &SyncValues.dance_text_zpos,
                                  &SyncValues.dance_text_emissive, &SyncValues.skull_jaw_x_angle, &SyncValues.crossfade,
                                  &SyncValues.cam_ry, &SyncValues.global_fov})
                 *track = notANumber;
         }},
        {"huge", [] {
             setTracks();
             for (float* track : {&SyncValues.dance_mesh_object, &SyncValues.dance_explode, &SyncValues.dance_mix_amount,
                                  &SyncValues.dance_circle_1, &SyncValues.dance_text_emissive, &SyncValues.crossfade})
                 *track = 1e30f;
             SyncValues.dance_mesh_object2 = -1e30f;
             SyncValues.global_fov = 180.0f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.tracks();
        const Picture window = windowAt(show, partSeconds, c.name);
        EXPECT_GT(window.pixelsUnlike(window.mean(), 0.1f), window.width * window.height / 10);
        EXPECT_TRUE(readTexture(sceneColorTexture).allFinite() && readTexture(precalcTexture).allFinite());
        expectStateAfterPart();
    }

    expectStandinFrames(show, part, {0.1, 0.5, 0.9}, folder);
}

// dance:dance_mesh_object chooses the first pose and dance:dance_mesh_object2 the second, each
// truncated after a check as a float: outside 0 to 8 (or NaN) no pose, and the layer stays clear,
// so the room shows through unchanged. The first pose is opaque until it explodes, when far-flung
// triangles fade; the second is as transparent as dance:dance_mix_amount says, except where the
// pose sheet lets the pattern through, opaque. Then the mirror overlay fading out.
TEST(DancerRoomScene, TracksChooseThePosesAndTheLayerShowsThem) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    const auto poses = [](float first, float second) {
        setTracks();
        SyncValues.dance_mesh_object = first;
        SyncValues.dance_mesh_object2 = second;
    };

    poses(-1.0f, 9.0f);
    const Picture none = windowAt(show, partSeconds, "poses_none");
    EXPECT_EQ(readTexture(precalcTexture).pixelsUnlike(glm::vec4(0.0f), 0.0f), 0) << "a clear layer";
    const Picture bareRoom = readTexture(sceneColorTexture);
    for (const auto& [first, second] : std::vector<std::pair<float, float>>{{9.0f, -1.0f}, {notANumber, -1e30f}}) {
        SCOPED_TRACE(testing::Message() << "poses " << first << ", " << second);
        poses(first, second);
        EXPECT_EQ(windowAt(show, partSeconds, "poses_outside").pixelsUnlike(none, 0.0f), 0);
        EXPECT_EQ(readTexture(precalcTexture).pixelsUnlike(glm::vec4(0.0f), 0.0f), 0);
    }
    poses(0.0f, 1.0f);
    EXPECT_GT(windowAt(show, partSeconds, "poses_1_and_2").pixelsUnlike(none), 2000);
    EXPECT_EQ(readTexture(sceneColorTexture).pixelsUnlike(bareRoom, 0.0f), 0) << "the room does not depend on the dancer";

    // The first pass alone: opaque, one picture per pose, truncated toward zero; index 3 looks up
    // "Mesh04" (with the names of Mesh01 and Mesh04 swapped it draws what index 0 drew).
    std::map<float, Picture> firstPoses;
    for (float index : {0.0f, 3.0f, 3.9f, -0.5f, 8.0f}) {
        SCOPED_TRACE(index);
        poses(index, -1.0f);
        const Picture& layer = firstPoses[index] = dancerLayerAt(show, partSeconds);
        EXPECT_GT(drawnPixels(layer), 3000);
        EXPECT_EQ(alphaNear(layer, 1.0f), drawnPixels(layer));
    }
    EXPECT_GT(firstPoses[3.0f].pixelsUnlike(firstPoses[0.0f]), 500);
    EXPECT_GT(firstPoses[8.0f].pixelsUnlike(firstPoses[0.0f]), 500);
    EXPECT_EQ(firstPoses[3.9f].pixelsUnlike(firstPoses[3.0f], 0.0f), 0);
    EXPECT_EQ(firstPoses[-0.5f].pixelsUnlike(firstPoses[0.0f], 0.0f), 0);
    std::vector<Mesh>& meshes = dancerRoomScene.dancerModel->meshes;
    const auto named = [&](const char* name) {
        return std::find_if(meshes.begin(), meshes.end(), [&](const Mesh& mesh) { return mesh.name == name; });
    };
    std::swap(named("Mesh01")->name, named("Mesh04")->name);
    poses(3.0f, -1.0f);
    const Picture swapped = dancerLayerAt(show, partSeconds);
    std::swap(named("Mesh01")->name, named("Mesh04")->name);
    EXPECT_EQ(swapped.pixelsUnlike(firstPoses[0.0f], 0.0f), 0);

    // Triangles thrown more than one clip unit fade, down to an alpha of 0.1 (0.01 in the layer
    // after blending); a NaN throw is none; dance:dance_rotate_y turns the dancer.
    poses(0.0f, -1.0f);
    SyncValues.dance_explode = 8.0f;
    const Picture exploded = dancerLayerAt(show, partSeconds, "first_pose_exploded");
    EXPECT_GT(alphaNear(exploded, 0.01f), 500);
    EXPECT_GT(exploded.pixelsUnlike(firstPoses[0.0f]), 2000);
    SyncValues.dance_explode = notANumber;
    EXPECT_EQ(dancerLayerAt(show, partSeconds).pixelsUnlike(firstPoses[0.0f], 0.0f), 0);
    SyncValues.dance_explode = 0.0f;
    SyncValues.dance_rotate_y = 90.0f;
    EXPECT_GT(dancerLayerAt(show, partSeconds, "first_pose_turned").pixelsUnlike(firstPoses[0.0f]), 2000);

    // The second pose alone: the mix amount where the sheet cuts the pattern, opaque pattern
    // elsewhere, nothing in between. The mix is held within [0, 1]; the pattern flows with the part
    // time.
    for (const auto& [mix, cutAlpha] : std::vector<std::pair<float, float>>{{0.3f, 0.3f}, {notANumber, 0.0f}, {5.0f, 1.0f}}) {
        SCOPED_TRACE(mix);
        const float alpha = cutAlpha;  // clang 14 lambdas cannot capture a structured binding
        poses(-1.0f, 1.0f);
        SyncValues.dance_mix_amount = mix;
        const Picture layer = dancerLayerAt(show, partSeconds, "second_pose_mix_" + std::to_string(static_cast<int>(alpha * 10)));
        const int pattern = alphaNear(layer, 1.0f);
        EXPECT_GT(pattern, 1000);
        EXPECT_EQ(static_cast<int>(std::count_if(layer.pixels.begin(), layer.pixels.end(),
                                                 [&](const glm::vec4& p) {
                                                     return std::fabs(p.a) > 0.01f && std::fabs(p.a - alpha) > 0.01f &&
                                                            std::fabs(p.a - 1.0f) > 0.01f;
                                                 })),
                  0);
        if (alpha == 0.3f) {
            EXPECT_GT(alphaNear(layer, alpha), 1000) << "the cut";
        }
    }
    poses(-1.0f, 1.0f);
    const Picture now = dancerLayerAt(show, 3.0f);
    const Picture later = dancerLayerAt(show, 3.2f);
    EXPECT_EQ(alphaNear(later, 1.0f), alphaNear(now, 1.0f)) << "the same cut";
    EXPECT_GT(later.pixelsUnlike(now), 1000) << "the pattern flows";

    // The mirror overlay of part 12 fades out over the first two seconds: mix 1 at 0, 0.5 at 1,
    // not drawn from 2 on; a part time before 0 mixes by more than 1 (mended fault: held at 1).
    for (const auto& [seconds, mix] :
         std::vector<std::pair<float, float>>{{0.0f, 1.0f}, {1.0f, 0.5f}, {2.0f, -1.0f}, {-1.0f, 1.5f}}) {
        SCOPED_TRACE(seconds);
        imageOverlayBlendShader->use();
        imageOverlayBlendShader->setFloat("mix_factor", -1.0f);
        setTracks();
        windowAt(show, seconds, "mirror_overlay_" + std::to_string(static_cast<int>(seconds)));
        EXPECT_EQ(floatUniform(imageOverlayBlendShader, "mix_factor"), mix);
    }
}

// The room pass alone: rings sized by their tracks, the record turned by its track, and drawn
// over them whatever the depth the arrows and the words whose tracks are exactly 1, turned
// against the camera's heading so that they keep facing the viewer.
TEST(DancerRoomScene, RoomRingsRecordArrowsAndWords) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    setRoomTracks();
    renderAt(show, partSeconds);
    const Picture bare = roomOf(show, "room_bare");
    const std::vector<float> bareDepth = readSceneDepth();

    float* const words[8] = {&SyncValues.dance_text1_visible, &SyncValues.dance_text2_visible,
                             &SyncValues.dance_text3_visible, &SyncValues.dance_text4_visible,
                             &SyncValues.dance_text5_visible, &SyncValues.dance_text6_visible,
                             &SyncValues.dance_text7_visible, &SyncValues.dance_text8_visible};
    std::vector<Picture> shown;
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k + 1);
        setRoomTracks();
        *words[k] = 1.0f;
        shown.push_back(roomOf(show, "room_word_" + std::to_string(k + 1)));
        EXPECT_GT(shown.back().pixelsUnlike(bare), 3000);
        if (k > 0) {
            EXPECT_GT(shown.back().pixelsUnlike(shown[static_cast<std::size_t>(k) - 1]), 3000);
        }
        for (float hidden : {0.999f, 2.0f, 1.0001f, notANumber}) {
            *words[k] = hidden;
            EXPECT_EQ(roomOf(show).pixelsUnlike(bare, 0.0f), 0) << hidden;
        }
    }

    // The third word lies behind the record and the rings and is drawn over them: where it covers
    // them its farther depth replaced theirs.
    setRoomTracks();
    SyncValues.dance_text3_visible = 1.0f;
    roomOf(show);
    const std::vector<float> wordDepth = readSceneDepth();
    int fartherThanRoom = 0;
    for (std::size_t i = 0; i < wordDepth.size(); ++i)
        fartherThanRoom += bareDepth[i] < 1.0f && wordDepth[i] > bareDepth[i] + 1e-4f;
    EXPECT_GT(fartherThanRoom, 500);
    // Without glow a word is black; a NaN glow is none.
    SyncValues.dance_text_emissive = 0.0f;
    const Picture dark = roomOf(show, "room_word_3_dark");
    SyncValues.dance_text_emissive = notANumber;
    EXPECT_EQ(roomOf(show).pixelsUnlike(dark, 0.0f), 0);
    int black = 0, whiteBefore = 0;
    for (int y = 0; y < dark.height; ++y)
        for (int x = 0; x < dark.width; ++x) {
            const bool word = glm::length(glm::vec3(shown[2].at(x, y)) - glm::vec3(bare.at(x, y))) > 0.05f;
            whiteBefore += word && shown[2].at(x, y).g > 0.5f;
            black += word && glm::length(glm::vec3(dark.at(x, y))) < 1e-3f;
        }
    EXPECT_GT(whiteBefore, 1000);
    EXPECT_GT(black, whiteBefore / 2);

    // A ring collapses at 0 and at NaN; the record turns, round again at 360 degrees.
    struct RoomCase {
        const char* name;
        float* track;
        float value;
        bool likeBare;
    };
    for (const RoomCase& c : {RoomCase{"ring_2_at_0", &SyncValues.dance_circle_2, 0.0f, false},
                              {"record_turned", &SyncValues.dance_vinyl_rotation, 90.0f, false},
                              {"record_turned_round", &SyncValues.dance_vinyl_rotation, 360.0f, true}}) {
        SCOPED_TRACE(c.name);
        setRoomTracks();
        *c.track = c.value;
        EXPECT_EQ(roomOf(show, c.name).pixelsUnlike(bare) < 50, c.likeBare);
    }
    setRoomTracks();
    SyncValues.dance_circle_2 = 0.0f;
    const Picture ringGone = roomOf(show);
    SyncValues.dance_circle_2 = notANumber;
    EXPECT_EQ(roomOf(show).pixelsUnlike(ringGone, 0.0f), 0);

    // With the arrows and the words at depth 0, their turn against camera:cam.ry undoes the view's:
    // they cover the same pixels whatever the heading. (The rings and the record turn.)
    const auto covering = [&](float heading) {
        setRoomTracks();
        SyncValues.cam_ry = heading;
        SyncValues.dance_text_zpos = 0.0f;
        SyncValues.dance_text2_visible = 1.0f;
        const Picture with = roomOf(show, "facing_" + std::to_string(static_cast<int>(heading)));
        // Far behind the eye the arrows are not drawn.
        SyncValues.dance_text2_visible = 0.0f;
        SyncValues.dance_arrows_1 = SyncValues.dance_arrows_2 = 50.0f;
        const Picture without = roomOf(show);
        std::vector<bool> mask;
        for (int y = 0; y < with.height; ++y)
            for (int x = 0; x < with.width; ++x) mask.push_back(with.at(x, y) != without.at(x, y));
        return mask;
    };
    const std::vector<bool> ahead = covering(0.0f), turned = covering(30.0f);
    int covered = 0, moved = 0;
    for (std::size_t i = 0; i < ahead.size(); ++i) {
        covered += ahead[i];
        moved += ahead[i] != turned[i];
    }
    EXPECT_GT(covered, 5000);
    EXPECT_LT(moved, covered / 20);

    // A model without the room's meshes draws none of it and names each missing mesh once; without
    // any model the dancer layer stays clear too.
    Model* const room = dancerRoomScene.dancerModel;
    dancerRoomScene.dancerModel = getModel("pelk");
    setTracks();
    OutputCapture output;
    for (int frame = 0; frame < 2; ++frame) {
        renderAt(show, partSeconds);
        const std::vector<float> depth = readSceneDepth();
        EXPECT_TRUE(std::all_of(depth.begin(), depth.end(), [](float d) { return d == 1.0f; }));
    }
    dancerRoomScene.dancerModel = nullptr;
    EXPECT_EQ(dancerLayerAt(show, partSeconds).pixelsUnlike(glm::vec4(0.0f), 0.0f), 0);
    dancerRoomScene.dancerModel = room;
    const std::string printed = output.out();
    for (const char* mesh : {"\"RingMesh01\"", "\"VinylMesh0\"", "\"Mesh01\"", "\"Text03Mesh\""}) {
        const std::string line = std::string("model pelk has no mesh ") + mesh;
        EXPECT_NE(printed.find(line), std::string::npos) << printed;
        EXPECT_EQ(printed.find(line), printed.rfind(line)) << "reported once";
    }
}

// While part 12 cross-fades after 5 s the frame driver pre-renders this part into render target
// 18, which part 12 then mixes in: at cross-fade 1 the window shows the picture of that very
// frame. Pre-rendered, the part leaves the window and render target 3 alone. Played itself, it
// slides into part 14's painted background as postprocess:crossfade rises.
TEST(DancerRoomScene, PreRenderedForPartTwelveAndSlidingIntoPartFourteen) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    setTracks();
    SyncValues.crossfade = 1.0f;
    const auto partTwelveAt = [&](float seconds, const std::string& name) {
        show.renderPart(12, 60.0f, seconds);
        EXPECT_TRUE(show.glErrors().empty()) << name;
        const Picture window = show.window();
        show.screenshot(window, folder, name);
        return window;
    };
    const Picture faded = partTwelveAt(6.0f, "part_12_crossfade_1");
    const Picture preRendered = show.target(18);
    show.screenshot(preRendered, folder, "pre_rendered");
    EXPECT_LT(blocksUnlike(faded, preRendered), 5);
    EXPECT_GT(preRendered.pixelsUnlike(preRendered.mean(), 0.1f), preRendered.width * preRendered.height / 10);
    // Another pose in the next frame: target 18 and the window follow it at once.
    SyncValues.dance_mesh_object = 5.0f;
    const Picture nextFaded = partTwelveAt(6.1f, "part_12_crossfade_1_next_pose");
    const Picture nextPreRendered = show.target(18);
    EXPECT_GT(nextPreRendered.pixelsUnlike(preRendered), 1000);
    EXPECT_LT(blocksUnlike(nextFaded, nextPreRendered), 5);
    // Before 5 s nothing is pre-rendered.
    SyncValues.dance_mesh_object = 0.0f;
    partTwelveAt(4.0f, "part_12_before_5_s");
    EXPECT_EQ(show.target(18).pixelsUnlike(nextPreRendered, 0.0f), 0);

    // The pre-render by itself: only render target 18 changes.
    const auto fillWith = [](GLuint framebuffer, glm::vec4 colour) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(colour.r, colour.g, colour.b, colour.a);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    const glm::vec4 magenta(1.0f, 0.0f, 1.0f, 1.0f), teal(0.0f, 0.5f, 0.5f, 1.0f);
    fillWith(0, magenta);
    fillWith(fbos[3], teal);
    fillWith(fbos[18], teal);
    renderTargetOverride = 18;
    dancerRoomScene.render(fbos, rtTextures, assetTextures);
    renderTargetOverride = 0;
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(show.window().pixelsUnlike(magenta, 0.0f), 0) << "the window untouched";
    EXPECT_EQ(show.target(3).pixelsUnlike(teal, 0.0f), 0) << "render target 3 untouched";
    EXPECT_GT(show.target(18).pixelsUnlike(teal), show.target(18).width * show.target(18).height / 2);
    expectStateAfterPart();

    // Played itself: part 14's background into render target 3 while the slide shows it, render
    // target 18 left alone; the window shows the part at cross-fade 0 (and NaN), where the
    // background is not painted, and the background at 1. Beyond 1 or below 0 the mix runs past
    // the two pictures (mended fault: the cross-fade was held within [0, 1]), so the background is
    // painted then too.
    TempDir dir;
    MarkerProgram background(&dancerRoomScene.nextBackgroundShader, dir);
    fillWith(fbos[18], teal);
    for (float crossfade : {0.0f, notANumber}) {
        SCOPED_TRACE(crossfade);
        SyncValues.crossfade = crossfade;
        fillWith(fbos[3], teal);
        EXPECT_FALSE(markerReachedWindow(windowAt(show, partSeconds, "background_marked_crossfade_0")));
        EXPECT_EQ(show.target(3).pixelsUnlike(teal, 0.0f), 0) << "the background pass left out";
    }
    EXPECT_EQ(show.target(18).pixelsUnlike(teal, 0.0f), 0);
    SyncValues.crossfade = 1.0f;
    const Picture backgroundShown = windowAt(show, partSeconds, "background_marked_crossfade_1");
    EXPECT_TRUE(markerReachedWindow(backgroundShown));
    EXPECT_EQ(show.target(3).pixelsUnlike(markerColour, 0.01f), 0) << "the background pass ran";
    for (float crossfade : {-2.0f, 8.0f}) {
        SCOPED_TRACE(crossfade);
        SyncValues.crossfade = crossfade;
        fillWith(fbos[3], teal);
        const Picture beyond = windowAt(show, partSeconds, "background_marked_crossfade_beyond");
        EXPECT_EQ(show.target(3).pixelsUnlike(markerColour, 0.01f), 0) << "the background pass ran";
        EXPECT_GT(beyond.pixelsUnlike(backgroundShown), beyond.width * beyond.height / 4);
    }
    SyncValues.crossfade = 0.5f;
    EXPECT_FALSE(markerReachedWindow(windowAt(show, partSeconds, "background_marked_crossfade_half")));
}
