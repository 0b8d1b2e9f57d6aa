// part 1: the balls under their count and the wheel blend. Its radial copy alone is tested in
// tests/radial_copy_test.cpp, its pre-render into render target 18 with part 0's cross-fade in
// corvanel_title_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "render/render_targets.h"
#include "sync/sync_tracks.h"
#include "tests/support/effect_pass.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/scene_harness.h"

namespace {
constexpr int part = 1;
const char* const folder = "laser_balls";
constexpr float musicSeconds = 3.0f;
constexpr float partSeconds = 2.0f;

struct BallsSetting {
    float balls;
    float wheelsBlend;
};

const std::map<std::string, BallsSetting> settings{
    {"0 balls", {0.0f, 0.0f}},
    {"2 balls", {2.0f, 0.0f}},
    {"2.5 balls", {2.5f, 0.0f}},
    {"3 balls", {3.0f, 0.0f}},
    {"12 balls", {12.0f, 0.0f}},
    {"20 balls", {20.0f, 0.0f}},
    {"NaN balls", {std::numeric_limits<float>::quiet_NaN(), 0.0f}},
    {"0 balls, wheel blend 0.3", {0.0f, 0.3f}},
    {"12 balls, wheel blend 0.3", {12.0f, 0.3f}},
    {"12 balls, wheel blend 1e-6", {12.0f, 1e-6f}},
    {"12 balls, wheel blend -0.5", {12.0f, -0.5f}},
    {"0 balls, wheel blend -0.5", {0.0f, -0.5f}},
    {"12 balls, wheel blend 1", {12.0f, 1.0f}},
    {"12 balls, wheel blend 2", {12.0f, 2.0f}},
    {"12 balls, wheel blend huge", {12.0f, 1e30f}},
    {"12 balls, wheel blend huge negative", {12.0f, -1e30f}},
    {"12 balls, wheel blend NaN", {12.0f, std::numeric_limits<float>::quiet_NaN()}},
    {"12 balls, wheel blend infinite", {12.0f, std::numeric_limits<float>::infinity()}},
};

struct Comparison {
    const char* first;
    const char* second;
    bool same;
};

const Comparison comparisons[] = {
    {"0 balls", "12 balls", false},
    {"2.5 balls", "3 balls", true},
    {"2.5 balls", "2 balls", false},
    {"20 balls", "12 balls", true},
    {"NaN balls", "0 balls", true},
    // Any blend but exactly 0 hides every ball and halo; a tiny one leaves the rest as it was.
    {"12 balls, wheel blend 0.3", "0 balls, wheel blend 0.3", true},
    {"12 balls, wheel blend 1e-6", "0 balls", true},
    {"12 balls, wheel blend 0.3", "12 balls", false},
    // The blend is used as it is (mended fault: it was held within [0, 1]): below 0 it hides the
    // balls too, above 1 it still changes the wheel. A value that is not finite counts as 0.
    {"12 balls, wheel blend -0.5", "0 balls, wheel blend -0.5", true},
    {"12 balls, wheel blend -0.5", "12 balls", false},
    {"12 balls, wheel blend 2", "12 balls, wheel blend 1", false},
    {"12 balls, wheel blend NaN", "12 balls", true},
    {"12 balls, wheel blend infinite", "12 balls", true},
};
}  // namespace

TEST(LaserBallsScene, BallCountAndWheelBlendDecideWhichBallsShow) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    std::map<std::string, Picture> scenes;
    for (const auto& [name, setting] : settings) {
        SCOPED_TRACE(name);
        show.clearTracks();
        SyncValues.intro_num_balls = setting.balls;
        SyncValues.wheels_blend = setting.wheelsBlend;
        show.renderPart(part, musicSeconds, partSeconds);
        const Picture scene = readTexture(sceneColorTexture);
        const Picture window = show.window();
        show.screenshot(scene, folder, "scene " + name);
        show.screenshot(window, folder, "window " + name);
        EXPECT_TRUE(show.glErrors().empty());
        EXPECT_TRUE(scene.allFinite());
        EXPECT_TRUE(window.allFinite());
        EXPECT_GT(window.pixelsUnlike(window.at(0, 0)), window.width * window.height / 2);
        scenes[name] = scene;
    }
    for (const Comparison& c : comparisons) {
        SCOPED_TRACE(std::string(c.first) + " against " + c.second);
        const int unlike = scenes[c.first].pixelsUnlike(scenes[c.second], 1e-3f);
        if (c.same)
            EXPECT_EQ(unlike, 0);
        else
            EXPECT_GT(unlike, 300);
    }
}
