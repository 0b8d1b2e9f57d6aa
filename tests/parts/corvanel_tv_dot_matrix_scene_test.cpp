// part 8: whole frames for a table of track settings and the stand-in show.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "sync/sync_tracks.h"
#include "tests/support/scene_harness.h"

namespace {
constexpr int part = 8;
const char* const folder = "tv_dot_matrix";
}  // namespace

// Whole frames: a table of track settings, each drawn without GL errors to a finite picture that
// is not one flat colour. Track values beyond their range, NaN among them, are held in range.
TEST(CorvanelTVDotMatrixScene, DrawsEveryTrackSettingToAFinitePicture) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float partSeconds, a1, a2, a3, cracks, noise, channelLogo;
    };
    const Case cases[] = {
        {"tracks_at_0", 1.0f, 0, 0, 0, 0, 0, 0},
        {"all_text", 2.0f, 1, 1, 1, 0, 0.1f, 0},
        {"cracked", 5.0f, 1, 0, 1, 1, 0.1f, 0},
        {"triangles", 4.5f, 0, 1, 0, 0.4f, 0.1f, 0},
        {"stripes", 12.5f, 1, 1, 1, 0, 0.1f, 0},
        {"channel_logo", 8.0f, 0, 0, 0, 0, 0.1f, 1},
        {"out_of_range", 9.0f, nan, 1e30f, -4, nan, 1e30f, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show.clearTracks();
        SyncValues.dotmatrix_a1 = c.a1;
        SyncValues.dotmatrix_a2 = c.a2;
        SyncValues.dotmatrix_a3 = c.a3;
        SyncValues.cracks = c.cracks;
        SyncValues.pl2_intensity = c.noise;
        SyncValues.tv_show_mtv_overlay = c.channelLogo;
        show.renderPart(part, 60.0f + c.partSeconds, c.partSeconds);
        const Picture window = show.window();
        show.screenshot(window, folder, c.name);
        EXPECT_TRUE(show.glErrors().empty());
        EXPECT_TRUE(window.allFinite());
        EXPECT_GT(window.pixelsUnlike(window.mean(), 0.1f), window.width * window.height / 10);
    }
    for (double fraction : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(testing::Message() << "stand-in show at " << fraction);
        show.renderStandinShow(part, fraction);
        show.screenshot(show.window(), folder, "standin_" + std::to_string(static_cast<int>(fraction * 10)));
        EXPECT_TRUE(show.glErrors().empty());
        EXPECT_TRUE(show.window().allFinite());
    }
}

// Each text track shows the text in its own band of the picture's height (0.6 to 0.96 for
// dotmatrix:dotmatrix_a1, 0.5 to 0.6 for a2, 0.35 to 0.5 for a3): most of what it changes in the
// window lies there.
TEST(CorvanelTVDotMatrixScene, EachTextTrackShowsItsOwnBand) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    const auto windowWith = [&](float a1, float a2, float a3, const std::string& name) {
        show.clearTracks();
        SyncValues.dotmatrix_a1 = a1;
        SyncValues.dotmatrix_a2 = a2;
        SyncValues.dotmatrix_a3 = a3;
        show.renderPart(part, 62.0f, 2.0f);
        Picture window = show.window();
        show.screenshot(window, folder, name);
        return window;
    };
    const Picture none = windowWith(0, 0, 0, "text_none");
    struct Band {
        const char* track;
        float a1, a2, a3, bottom, top;
    };
    for (const Band& b : {Band{"a1", 1, 0, 0, 0.6f, 0.9633f}, {"a2", 0, 1, 0, 0.5f, 0.6f}, {"a3", 0, 0, 1, 0.35f, 0.5f}}) {
        SCOPED_TRACE(b.track);
        const Picture text = windowWith(b.a1, b.a2, b.a3, std::string("text_") + b.track);
        int inBand = 0, outside = 0;
        for (int y = 0; y < text.height; ++y)
            for (int x = 0; x < text.width; ++x) {
                if (glm::length(text.at(x, y) - none.at(x, y)) < 0.05f) continue;
                const float height = (y + 0.5f) / text.height;
                (height >= b.bottom && height < b.top ? inBand : outside) += 1;
            }
        EXPECT_GT(inBand, 1000);
        EXPECT_LT(outside, inBand / 4);
    }
}
