#include <gtest/gtest.h>

#include "render/render_targets.h"
#include "sync/sync_tracks.h"
#include "tests/support/scene_harness.h"

namespace {
const char* const folder = "credits";
}  // namespace

TEST(CreditsScenes, StandinShowScreens) {
    SceneHarness show;
    ASSERT_TRUE(show.ready()) << show.error();
    for (int part : {2, 3, 4}) {
        for (double fraction : {0.1, 0.5, 0.9}) {
            SCOPED_TRACE(testing::Message() << "part " << part << " at " << fraction);
            show.renderStandinShow(part, fraction);
            // Part 3 at 0.5 gives "part3_50".
            const std::string name = "part" + std::to_string(part) + "_" + std::to_string(static_cast<int>(fraction * 100));
            show.screenshot(show.window(), folder, name);
            // The "_scene" suffix keeps this shot apart from the window shot.
            show.screenshot(readTexture(sceneColorTexture), folder, name + "_scene");
            EXPECT_TRUE(show.glErrors().empty());
        }
    }
}
