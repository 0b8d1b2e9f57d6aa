// part 11: the set-up; whole frames for a table of track settings; the greeting cards that two
// tracks choose, each on its side of the tape, left out for an index outside the asset list; the
// view turned by greets:greets_rotation in place of camera:cam.ry; the reels' turn; and the crash
// pass, which leaves its input as it is without cracks.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "render/model.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/corvanel_greets.h"
#include "sync/sync_tracks.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/marker_program.h"
#include "tests/support/scene_checks.h"
#include "tests/support/scene_harness.h"

namespace {
const char* const folder = "greets";
constexpr int part = 11;
constexpr float musicSeconds = 50.0f;
constexpr float partSeconds = 1.0f;
const float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float sideA = -90.0f;  // greets_rotation showing card GP01
constexpr float sideB = 90.0f;   // and GP02

// The stand-in show's view of the tape, side A facing, one light, no cracks.
void setTracks(float rotation = sideA) {
    SyncValues = SyncValueRecord{};
    SyncValues.cam_z = -5.5f;
    SyncValues.global_fov = 45.0f;
    SyncValues.pl1_pos_x = 2.0f;
    SyncValues.pl1_pos_y = 2.0f;
    SyncValues.pl1_pos_z = 2.0f;
    SyncValues.pl1_state = 1.0f;
    SyncValues.greets_rotation = rotation;
    SyncValues.greets_texture_1 = 23.0f;
    SyncValues.greets_texture_2 = 43.0f;
    SyncValues.greets_stripes_count = 12.0f;
}

Picture windowAfterFrame(SceneHarness& show, const std::string& name, float partTime = partSeconds) {
    show.renderPart(part, musicSeconds, partTime);
    EXPECT_TRUE(show.glErrors().empty()) << name;
    Picture window = show.window();
    EXPECT_TRUE(window.allFinite()) << name;
    show.screenshot(window, folder, name);
    return window;
}

// The depth of the scene framebuffer after the frame: the tape's and reels' shapes alone.
std::vector<float> sceneDepthAfterFrame(SceneHarness& show, float partTime) {
    show.renderPart(part, musicSeconds, partTime);
    const int width = textureSize(sceneColorTexture, GL_TEXTURE_WIDTH);
    const int height = textureSize(sceneColorTexture, GL_TEXTURE_HEIGHT);
    std::vector<float> depth(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFramebuffer);
    glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    return depth;
}

// The hubs stand 0.02 before the cards: a depth step of well below 1e-4 at this distance.
int depthsUnlike(const std::vector<float>& a, const std::vector<float>& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += std::fabs(a[i] - b[i]) > 1e-6f;
    return count;
}

// Pixels of the scene picture glowing blue beyond what light alone gives: the cards' ink.
int glowingInk(const Picture& scene) {
    int count = 0;
    for (const glm::vec4& p : scene.pixels) count += p.b > 1.0f && p.b > p.r + 0.5f;
    return count;
}
}  // namespace

// Set-up as part 11 places it, then frames for a table of track settings: each draws without a GL
// error to a finite picture that is not one flat colour, leaving culling and blending off and the
// quaternion camera at the origin.
TEST(GreetsScene, SetsUpAndDrawsEveryTrackSetting) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    CorvanelGreets& scene = greetsScene;
    EXPECT_TRUE(scene.applyBloom && scene.applyFxaa && scene.applyDof);
    EXPECT_EQ(scene.camera.position, glm::vec3(1.0f, 0.0f, 5.0f));
    EXPECT_EQ(scene.camera.yaw, -90.0f);
    EXPECT_EQ(scene.camera.pitch, 17.0f);
    EXPECT_EQ(scene.dirLightDirection, glm::vec3(5.783f, 0.0f, 0.0f));
    ASSERT_NE(scene.tapeModel, nullptr);
    EXPECT_NE(scene.tapeWheelsModel, nullptr);
    for (const char* card : {"GP01", "GP02"}) EXPECT_NE(scene.tapeModel->getMeshByName(card), nullptr) << card;
    expectLinkedInCreationOrder({scene.defaultShader, scene.cardShader, scene.passThroughShader, scene.dofShader,
                                 scene.stripesShader, scene.quadShader, scene.crashShader});

    struct Case {
        const char* name;
        void (*tracks)();
    };
    const Case cases[] = {
        {"tracks_at_0", [] { SyncValues = SyncValueRecord{}; }},
        {"side_a", [] { setTracks(); }},
        {"side_b", [] { setTracks(sideB); SyncValues.greets_texture_2 = 52.0f; }},
        {"turning_cracked_sliced", [] {
             setTracks(-50.0f);
             SyncValues.cam_rx = 15.0f;
             SyncValues.cracks = 0.6f;
             SyncValues.slice = 0.2f;
         }},
        {"out_of_range", [] {
             setTracks();
             SyncValues.greets_texture_1 = 1e30f;
             SyncValues.greets_texture_2 = -1e30f;
             SyncValues.greets_stripes_count = 1e30f;
             SyncValues.cracks = 1e30f;
             SyncValues.global_fov = -10.0f;
         }},
        {"not_numbers", [] {
             setTracks();
             SyncValues.greets_texture_1 = notANumber;
             SyncValues.greets_stripes_count = notANumber;
             SyncValues.cracks = notANumber;
             SyncValues.greets_rotation = notANumber;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.tracks();
        const Picture window = windowAfterFrame(show, c.name);
        EXPECT_GT(window.pixelsUnlike(window.mean(), 0.1f), window.width * window.height / 10);
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
    }
    EXPECT_EQ(scene.quatCamera.position, glm::vec3(0.0f));

    expectStandinFrames(show, part, {0.1, 0.45, 0.8, 0.95}, folder);
}

// greets:greets_texture_1 truncated picks card GP01's picture (side A), greets_texture_2 card
// GP02's (side B); the card is blended by its picture's alpha and its white ink glows blue. An
// index outside the asset list or NaN leaves the card out and the tape shows there.
TEST(GreetsScene, TracksPickEachCardsPicture) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();

    setTracks();
    const Picture card23 = windowAfterFrame(show, "card_23");
    const Picture scene23 = readTexture(sceneColorTexture);
    SyncValues.greets_texture_1 = 23.9f;
    EXPECT_EQ(windowAfterFrame(show, "card_23_9").pixelsUnlike(card23, 0.0f), 0);
    SyncValues.greets_texture_1 = 24.0f;
    EXPECT_GT(windowAfterFrame(show, "card_24").pixelsUnlike(card23), card23.width * card23.height / 50);
    SyncValues.greets_texture_1 = 23.0f;
    SyncValues.greets_texture_2 = 51.0f;
    EXPECT_EQ(windowAfterFrame(show, "card_23_other_side_changed").pixelsUnlike(card23, 0.0f), 0) << "GP02 unseen";

    SyncValues.greets_texture_1 = 200.0f;
    const Picture leftOut = windowAfterFrame(show, "card_200");
    const Picture sceneLeftOut = readTexture(sceneColorTexture);
    for (float index : {77.0f, -1.0f, notANumber, 1e30f}) {
        SCOPED_TRACE(index);
        SyncValues.greets_texture_1 = index;
        EXPECT_EQ(windowAfterFrame(show, "card_left_out").pixelsUnlike(leftOut, 0.0f), 0);
    }
    // The card covers the middle of the tape's side, clear where the reels show through.
    const int cardPixels = card23.pixelsUnlike(leftOut, 0.05f);
    EXPECT_GT(cardPixels, card23.width * card23.height / 20);
    EXPECT_LT(cardPixels, card23.width * card23.height / 3);
    EXPECT_GT(glowingInk(scene23), 100);
    EXPECT_EQ(glowingInk(sceneLeftOut), 0);

    // Side B: the second track picks its picture, the first none of it.
    setTracks(sideB);
    const Picture card43 = windowAfterFrame(show, "side_b_card_43");
    SyncValues.greets_texture_2 = 44.0f;
    EXPECT_GT(windowAfterFrame(show, "side_b_card_44").pixelsUnlike(card43), card43.width * card43.height / 50);
    SyncValues.greets_texture_2 = 43.0f;
    SyncValues.greets_texture_1 = 27.0f;
    EXPECT_EQ(windowAfterFrame(show, "side_b_card_43_other_side_changed").pixelsUnlike(card43, 0.0f), 0);
    SyncValues.greets_texture_2 = 23.0f;
    windowAfterFrame(show, "side_b_card_23");
}

// camera:cam.ry has no effect: greets:greets_rotation turns the view about Y instead, after
// camera:cam.rx. The reels turn 120 degrees a second: at part time 3 they stand as at 0.
TEST(GreetsScene, GreetsRotationTurnsTheViewAndTheReelsTurn) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    setTracks(-60.0f);
    const Picture turned = windowAfterFrame(show, "rotation_minus_60");
    SyncValues.cam_ry = 45.0f;
    EXPECT_EQ(windowAfterFrame(show, "rotation_minus_60_cam_ry_45").pixelsUnlike(turned, 0.0f), 0);
    SyncValues.greets_rotation = -30.0f;
    EXPECT_GT(windowAfterFrame(show, "rotation_minus_30").pixelsUnlike(turned), turned.width * turned.height / 20);
    SyncValues.greets_rotation = -60.0f;
    SyncValues.cam_rx = 20.0f;
    EXPECT_GT(windowAfterFrame(show, "rotation_minus_60_cam_rx_20").pixelsUnlike(turned), turned.width * turned.height / 20);

    setTracks();
    const std::vector<float> atStart = sceneDepthAfterFrame(show, 0.0f);
    EXPECT_LT(depthsUnlike(sceneDepthAfterFrame(show, 3.0f), atStart), 20) << "a whole turn, but for rounding";
    EXPECT_GT(depthsUnlike(sceneDepthAfterFrame(show, 0.25f), atStart), 150) << "30 degrees on: the hexagonal hubs' corners";
}

// Without cracks the crash pass hands its input on as it is: the window is the same as with a
// plain copy in its place. Cracks change it, held within [0, 1].
TEST(GreetsScene, CrashPassWithoutCracksLeavesItsInputUnchanged) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    setTracks();
    std::vector<Picture> cracked;
    for (float cracks : {0.5f, 1.0f, 7.0f}) {
        SyncValues.cracks = cracks;
        cracked.push_back(windowAfterFrame(show, "cracks_" + std::to_string(cracks)));
    }
    EXPECT_EQ(cracked[2].pixelsUnlike(cracked[1], 0.0f), 0) << "7 counts as 1";
    std::vector<Picture> whole;
    for (float cracks : {0.0f, -1.0f, notANumber}) {
        SyncValues.cracks = cracks;
        whole.push_back(windowAfterFrame(show, "cracks_none"));
    }

    TempDir dir;
    const auto copy = programFromSource(dir, "screenquad_vtx.glsl",
                                        "#version 330 core\nout vec4 FragColor;\nuniform sampler2D renderTexture;\n"
                                        "uniform vec2 resolution;\n"
                                        "void main() { FragColor = texture(renderTexture, gl_FragCoord.xy / resolution); }\n");
    Shader* const crash = greetsScene.crashShader;
    greetsScene.crashShader = copy.get();
    SyncValues.cracks = 0.5f;
    const Picture copied = windowAfterFrame(show, "crash_pass_copied");
    greetsScene.crashShader = crash;
    for (const Picture& picture : whole) EXPECT_EQ(picture.pixelsUnlike(copied, 0.0f), 0);
    EXPECT_GT(cracked[0].pixelsUnlike(copied), copied.width * copied.height / 10);
}
