// part 14: the helix made from the seeded draws, its cans joining at 3.7 s and stretching with
// spraycan:spraycan_scale; the precalculated frame in render target 18 without cans, glitch or
// chroma blur; the overlay and background programs alone over small fixtures.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "render/asset_textures.h"
#include "render/demo_helper.h"
#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/texture_units.h"
#include "scenes/corvanel_spraycan_scene.h"
#include "sync/part_selection.h"
#include "sync/sync_tracks.h"
#include "tests/support/post_processing_fixture.h"
#include "tests/support/scene_depth.h"
#include "tests/support/scene_harness.h"

namespace {
const char* const folder = "spraycan";
const float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float partFourteenMusicTime = 40.0f;
const glm::vec3 cameraOffset(0.745f, -0.19f, -4.207f);
constexpr float cameraTurnY = 180.0f;

// Fixed tracks: the eye where the part's quaternion camera stands, looking along +z at the can,
// which leans a little; the helix drawn in to a radius of 2.8; no overlay.
void setTracks() {
    SyncValues = SyncValueRecord{};
    SyncValues.cam_x = cameraOffset.x;
    SyncValues.cam_y = cameraOffset.y;
    SyncValues.cam_z = cameraOffset.z;
    SyncValues.cam_ry = cameraTurnY;
    SyncValues.global_fov = 45.0f;
    SyncValues.focal_depth = 4.0;
    SyncValues.focal_length = 4.0;
    SyncValues.focal_stop = 2.0;
    SyncValues.pl1_pos_x = 1.5f;
    SyncValues.pl1_pos_y = 1.8f;
    SyncValues.pl1_pos_z = -3.0f;
    SyncValues.pl1_state = 1.0f;
    SyncValues.spraycan_rot_x = -15.0f;
    SyncValues.spraycan_rot_y = 30.0f;
    SyncValues.spraycan_rot_z = 10.0f;
    SyncValues.spraycan_scale = 0.35f;
}

struct Frame {
    Picture window;
    std::vector<float> depth;
};

Frame renderAt(SceneHarness& show, float partSeconds, const std::string& name) {
    show.renderPart(14, partFourteenMusicTime, partSeconds);
    EXPECT_TRUE(show.glErrors().empty()) << name;
    Frame frame{show.window(), readSceneDepth()};
    EXPECT_TRUE(frame.window.allFinite()) << name;
    show.screenshot(frame.window, folder, name);
    return frame;
}

int covered(const std::vector<float>& depth) {
    int count = 0;
    for (float d : depth) count += d < 1.0f;
    return count;
}

// Rounding in a turn moves a depth by far less than the tolerance.
int depthsUnlike(const std::vector<float>& a, const std::vector<float>& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += std::fabs(a[i] - b[i]) > 1e-4f;
    return count;
}

// Pixels drawn outside the screen circle in which a ball of radius 0.8 about the origin appears.
int coveredAwayFromTheOrigin(const std::vector<float>& depth) {
    const int width = RenderParams.renderWidth, height = RenderParams.renderHeight;
    glm::mat4 view = glm::translate(glm::mat4(1.0f), cameraOffset);
    view = glm::rotate(view, glm::radians(cameraTurnY), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec4 eye = view * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    const glm::vec4 clip = glm::perspective(glm::radians(45.0f), float(width) / float(height), 0.1f, 100.0f) * eye;
    const glm::vec2 centre((clip.x / clip.w * 0.5f + 0.5f) * width, (clip.y / clip.w * 0.5f + 0.5f) * height);
    const float ball = 0.8f;
    const float radius = ball / (-eye.z - ball) / std::tan(glm::radians(22.5f)) * height * 0.5f;
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            count += depth[static_cast<std::size_t>(y) * width + x] < 1.0f &&
                     glm::length(glm::vec2(x + 0.5f, y + 0.5f) - centre) > radius;
    return count;
}
}  // namespace

// The helix of init: 200 points 5 radians and 0.4 apart on a circle of radius 8, nine draws per
// point in a fixed order; scaled each frame by spraycan:spraycan_scale. Before 3.7 s only the can
// stands; from then on the helix cans spin around it, drawn in by the scale track (all on the
// origin at 0) and turned further by spraycan:spraycan_rot_acc.
TEST(SpraycanScene, SeededHelixStretchesWithItsTrackAndJoinsAtThreePointSevenSeconds) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    const CorvanelSpraycanScene& scene = spraycanScene;
    ASSERT_EQ(scene.helixBase.size(), 200u);

    struct Point {
        std::size_t index;
        glm::vec3 position;
    };
    for (const Point& p : {Point{0, {8.0f, -40.0f, 0.0f}},
                           {1, {float(std::cos(5.0) * 8.0), -39.6f, float(std::sin(5.0) * 8.0)}},
                           {100, {float(std::cos(500.0) * 8.0), 0.0f, float(std::sin(500.0) * 8.0)}},
                           {199, {float(std::cos(995.0) * 8.0), 39.6f, float(std::sin(995.0) * 8.0)}}}) {
        SCOPED_TRACE(p.index);
        EXPECT_NEAR(glm::length(scene.helixBase[p.index] - p.position), 0.0f, 1e-5f);
    }

    // The harness seeded the draws with 1, and part 14 is the first part to draw: the same seed
    // gives the same helix, draw by draw.
    seedRandomDouble(1);
    for (std::size_t i = 0; i < scene.helixBase.size(); ++i) {
        SCOPED_TRACE(i);
        glm::dvec3 turn, offset;
        for (int axis = 0; axis < 3; ++axis) turn[axis] = randomDouble(0.0, 359.0);
        for (int axis = 0; axis < 3; ++axis) offset[axis] = randomDouble(-32.0, 32.0);
        const double angle = randomDouble(0.0, 359.0);
        const double size = 0.55 + 0.25 * randomDouble(0.0, 1.0);
        ASSERT_EQ(scene.helixRotation[i], glm::vec3(turn));
        ASSERT_EQ(scene.helixRotationOffset[i], glm::vec3(offset));
        ASSERT_EQ(scene.helixAngle[i], angle);
        ASSERT_EQ(scene.helixScale[i], size);
        ASSERT_TRUE(size >= 0.55 && size < 0.8);
    }

    struct Scale {
        float scale;
        glm::vec3 first;
        glm::vec3 last;
    };
    const glm::vec3 lastOnCircle(float(std::cos(995.0) * 8.0), 0.0f, float(std::sin(995.0) * 8.0));
    for (const Scale& s : {Scale{0.0f, glm::vec3(0.0f), glm::vec3(0.0f)},
                           {1.0f, {8.0f, -40.0f, 0.0f}, lastOnCircle + glm::vec3(0.0f, 39.6f, 0.0f)},
                           {2.0f, {16.0f, -80.0f, 0.0f}, 2.0f * lastOnCircle + glm::vec3(0.0f, 79.2f, 0.0f)}}) {
        SCOPED_TRACE(s.scale);
        RenderParams.spraycan_scale = s.scale;
        spraycanScene.scaleHelixPoints();
        EXPECT_NEAR(glm::length(scene.helixPoints.front() - s.first), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(scene.helixPoints.back() - s.last), 0.0f, 1e-4f);
        EXPECT_EQ(scene.helixBase.front(), glm::vec3(8.0f, -40.0f, 0.0f)) << "the base stays";
    }

    setTracks();
    renderAt(show, 0.0f, "first_frame");  // the precalculated frame is made here, once

    const Frame canAlone = renderAt(show, 3.69f, "time_3_69");
    const Frame withHelix = renderAt(show, 3.7f, "time_3_7");
    EXPECT_GT(covered(canAlone.depth), 3000) << "the can";
    EXPECT_EQ(coveredAwayFromTheOrigin(canAlone.depth), 0);
    EXPECT_GT(coveredAwayFromTheOrigin(withHelix.depth), 20000) << "helix cans around the can";
    EXPECT_GT(withHelix.window.pixelsUnlike(canAlone.window), 20000);

    SyncValues.spraycan_scale = 0.0f;
    const Frame collapsed = renderAt(show, 3.7f, "time_3_7_scale_0");
    EXPECT_EQ(coveredAwayFromTheOrigin(collapsed.depth), 0) << "every helix can on the origin";
    EXPECT_GT(depthsUnlike(collapsed.depth, canAlone.depth), 500) << "but drawn";

    // A NaN scale or turn leaves the helix cans without a place: they draw nothing.
    SyncValues.spraycan_scale = notANumber;
    SyncValues.spraycan_rot_acc = notANumber;
    const Frame unplaced = renderAt(show, 3.7f, "time_3_7_scale_nan");
    EXPECT_EQ(coveredAwayFromTheOrigin(unplaced.depth), 0);

    SyncValues.spraycan_scale = 0.35f;
    SyncValues.spraycan_rot_acc = 90.0f;
    const Frame turned = renderAt(show, 3.7f, "time_3_7_turned_90");
    SyncValues.spraycan_rot_acc = 360.0f;
    const Frame turnedWhole = renderAt(show, 3.7f, "time_3_7_turned_360");
    EXPECT_GT(depthsUnlike(turned.depth, withHelix.depth), 5000);
    EXPECT_LT(depthsUnlike(turnedWhole.depth, withHelix.depth), covered(withHelix.depth) / 100) << "a whole turn";

    // The track-driven turn of the can and the eye for its lights.
    setTracks();
    SyncValues.spraycan_rot_y = 120.0f;
    const Frame canTurned = renderAt(show, 1.0f, "time_1_can_turned");
    EXPECT_GT(depthsUnlike(canTurned.depth, canAlone.depth), 300);
    EXPECT_EQ(spraycanScene.quatCamera.position, glm::vec3(0.745368f, 0.190495f, -4.20737f));
}

// On the part's first frame the frame driver pre-renders it at part time 0 into render target 18:
// the background with bloom, FXAA and the overlay, but no can, no glitch and no chroma blur, and
// nothing in the window.
TEST(SpraycanScene, PrecalculatedFrameHoldsNoCansGlitchOrChromaBlur) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    struct Case {
        const char* name;
        bool withModel;
        float glitch;
    };
    std::vector<Picture> precalculated, windows;
    for (const Case& c : {Case{"plain", true, 0.0f}, {"no_model", false, 0.0f}, {"glitch_and_chroma", true, 1.0f}}) {
        SCOPED_TRACE(c.name);
        setTracks();
        SyncValues.spraycan_a1 = 0.7f;
        SyncValues.glitch_amount = c.glitch;
        SyncValues.chroma = c.glitch;
        Model* const model = spraycanScene.spraycanModel;
        if (!c.withModel) spraycanScene.spraycanModel = nullptr;
        spraycanScene.precalcDone = false;
        show.renderPart(14, partFourteenMusicTime, 4.0f);
        spraycanScene.spraycanModel = model;
        EXPECT_TRUE(spraycanScene.precalcDone);
        EXPECT_TRUE(show.glErrors().empty());
        precalculated.push_back(show.target(18));
        windows.push_back(show.window());
        EXPECT_TRUE(precalculated.back().allFinite());
        show.screenshot(precalculated.back(), folder, std::string("precalculated_") + c.name);
        show.screenshot(windows.back(), folder, std::string("window_") + c.name);
    }
    EXPECT_GT(precalculated[0].pixelsUnlike(precalculated[0].mean(), 0.1f), 10000) << "a picture";
    EXPECT_EQ(precalculated[1].pixelsUnlike(precalculated[0], 0.0f), 0) << "no can in it";
    EXPECT_EQ(precalculated[2].pixelsUnlike(precalculated[0], 0.0f), 0) << "no glitch or chroma blur in it";
    EXPECT_GT(windows[1].pixelsUnlike(windows[0]), 10000) << "the window shows the cans";
    EXPECT_GT(windows[2].pixelsUnlike(windows[0]), 10000) << "and the glitch";

    // Later frames leave it: the monitor part shows it after this part.
    show.renderPart(14, partFourteenMusicTime, 4.5f);
    EXPECT_EQ(show.target(18).pixelsUnlike(precalculated[0], 0.0f), 0);

    // The pre-render by itself draws nothing into the window.
    setTracks();
    SyncValues.spraycan_a1 = 0.7f;
    show.renderPart(14, partFourteenMusicTime, 0.0f);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(1.0f, 0.0f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    renderTargetOverride = 18;
    spraycanScene.render(fbos, rtTextures, assetTextures);
    renderTargetOverride = 0;
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(show.window().pixelsUnlike(glm::vec4(1.0f, 0.0f, 0.5f, 1.0f), 0.01f), 0) << "an 8-bit window";
    EXPECT_EQ(show.target(18).pixelsUnlike(precalculated[0], 0.0f), 0);

    // The painted background into any target of the list, and into none outside it.
    spraycanScene.renderBackground(fbos, rtTextures, assetTextures, 1);
    const Picture background = show.target(1);
    EXPECT_GT(background.pixelsUnlike(background.mean(), 0.1f), 10000);
    spraycanScene.renderBackground(fbos, rtTextures, assetTextures, 3);
    EXPECT_EQ(show.target(3).pixelsUnlike(background, 0.0f), 0);
    for (int outside : {-1, 19}) spraycanScene.renderBackground(fbos, rtTextures, assetTextures, outside);
    EXPECT_TRUE(show.glErrors().empty());
}

// The overlay over the window by spraycan:spraycan_a1 (NaN counting as 0), the stand-in show's
// frames, and a frame without the model.
TEST(SpraycanScene, OverlayStandinShowAndMissingModel) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    struct Opacity {
        const char* name;
        float a1;
    };
    std::vector<Picture> windows;
    for (const Opacity& o : {Opacity{"overlay_0", 0.0f}, {"overlay_nan", notANumber}, {"overlay_1", 1.0f},
                             {"overlay_beyond", 6.0f}, {"overlay_half_worn", 1.0f}}) {
        setTracks();
        SyncValues.spraycan_a1 = o.a1;
        if (std::string(o.name) == "overlay_half_worn") SyncValues.spraycan_a2 = 0.5f;
        show.renderPart(14, partFourteenMusicTime, 1.0f);
        EXPECT_TRUE(show.glErrors().empty()) << o.name;
        windows.push_back(show.window());
        show.screenshot(windows.back(), folder, o.name);
    }
    EXPECT_EQ(windows[1].pixelsUnlike(windows[0], 0.0f), 0) << "NaN counts as 0";
    EXPECT_GT(windows[2].pixelsUnlike(windows[0]), windows[0].width * windows[0].height / 2) << "the tag over all";
    EXPECT_EQ(windows[3].pixelsUnlike(windows[2], 0.0f), 0) << "held at 1";
    const int halfWorn = windows[4].pixelsUnlike(windows[0]);
    EXPECT_GT(halfWorn, windows[2].pixelsUnlike(windows[0]) / 4);
    EXPECT_LT(halfWorn, windows[2].pixelsUnlike(windows[0]) * 3 / 4);

    for (double fraction : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(testing::Message() << "at " << fraction);
        show.renderStandinShow(14, fraction);
        const Picture window = show.window();
        show.screenshot(window, folder, "standin_" + std::to_string(static_cast<int>(fraction * 100)));
        EXPECT_TRUE(show.glErrors().empty());
        EXPECT_TRUE(window.allFinite());
        EXPECT_GT(window.pixelsUnlike(window.mean(), 0.1f), window.width * window.height / 4);
    }
    // The helix as the stand-in show's tracks would draw it, had the part lasted 4 s.
    show.useStandinShowTracks(14, 0.9);
    show.renderPart(14, partFourteenMusicTime, 4.0f);
    show.screenshot(show.window(), folder, "standin_tracks_at_4s");

    Model* const model = spraycanScene.spraycanModel;
    spraycanScene.spraycanModel = nullptr;
    setTracks();
    show.renderPart(14, partFourteenMusicTime, 4.0f);
    spraycanScene.spraycanModel = model;
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(covered(readSceneDepth()), 0) << "nothing drawn";
}
