/*
 * Renders part 16 through the scene harness at one moment, saves the window and the first render
 * target as screenshots in the korrel_intro folder, and expects no GL errors and only finite
 * pixels.
 */
#include <gtest/gtest.h>

#include "render/render_targets.h"
#include "scenes/korrel_intro_screen.h"
#include "sync/sync_tracks.h"
#include "tests/support/scene_harness.h"

namespace {
constexpr int part = 16;
const char* const folder = "korrel_intro";
}  // namespace

TEST(KorrelIntroScreen, ShowsTheIntroImageUnderNoise) {
    SceneHarness show;
    ASSERT_TRUE(show.ready()) << show.error();
    show.renderPart(part, 3.0f, 1.0f);
    Picture window = show.window();
    show.screenshot(window, folder, "plain");
    show.screenshot(show.target(0), folder, "target0");
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_TRUE(window.allFinite());
}
