// Each part's post-processing chain, call by call, under three settings that switch each of its
// optional steps on and off: the bloom and FXAA gates, the slicer, the cross-fade with the
// pre-render it mixes in, the channel logo, the speaker scene's TV overlay, the mirror's text
// image, the dancer room's fading mirror overlay and part 14's first frame. Every switch is on
// in a different set of the three settings, so a step gated by the wrong one fails too.
//
// The steps read as the chain line of a part (tests/support/post_step_recording.h). A frame that
// pre-renders a part records that part's steps first: its chain without the final output, whose
// place the copy into render target 18 takes. The scenes' own full-screen passes (the crash,
// transition and overlay passes of parts 5, 8 and 10 to 14) are not post-processing calls and do
// not show.
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>

#include "runtime/scene_list.h"
#include "sync/sync_tracks.h"
#include "tests/support/post_step_recording.h"
#include "tests/support/scene_harness.h"

namespace {
struct Setting {
    const char* name;
    bool bloom, fxaa;  // every scene's applyBloom and applyFxaa
    float slice, crossfade, channelLogo;  // postprocess:slice, postprocess:crossfade, tv:tv_show_mtv_overlay
    float glitch, chroma, facet;  // postprocess:glitch_amount, chroma, facet_amount
    float speakerTvOverlay;  // spkr:spkr_tv_overlay
    float mirrorImage, mirrorAlpha;  // mirror:mirror_overlay_idx, mirror:mirror_alpha
    float partTime;
    bool spraycanFirstFrame;
};

// On in: bloom 1 and 2, FXAA 1 and 3, slice 1, cross-fade 2, logo 3, TV overlay, part 14's first
// frame and the dancer room's mirror overlay 2 and 3 or 1 and 3. The logo's 0.999 in 2 is not
// the exact 1 that shows it; the part time of 6 lets part 12 pre-render part 13.
const std::array<Setting, 3> settings{{
    {"slice", true, true, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 9.0f, 0.0f, 1.0f, false},
    {"crossfade", true, false, 0.0f, 0.25f, 0.999f, 0.0f, 0.0f, 0.0f, 0.5f, 16.9f, 0.5f, 6.0f, true},
    {"logo_and_amounts", false, true, 0.0f, 0.0f, 1.0f, 0.3f, 0.2f, 0.4f, 0.5f, 19.0f, 1.0f, 1.0f, true},
}};

struct PartChains {
    int part;
    std::array<const char*, settings.size()> chains;  // one per setting
};

const PartChains partChains[] = {
    // 8b, 4f, 20, 21s, 0, x, final; with the cross-fade part 1 pre-rendered first (8b, 4f, 20, 0, 21s).
    {0,
     {"8, 4, 20, 21@0.5, 0, final", "8, 20, 0, 8, 20, 0, crossfade rt18@0.25, final",
      "4, 20@0.3, 0@0.2, final"}},
    // 8b, 4f, 20, 0, 21s, final
    {1, {"8, 4, 20, 0, 21@0.5, final", "8, 20, 0, final", "4, 20@0.3, 0@0.2, final"}},
    // 22, 8 L, 4, 20, 0, 21s, 5
    {2,
     {"22, 8L, 4, 20, 0, 21@0.5, final", "22, 8L, 4, 20, 0, final", "22@0.4, 8L, 4, 20@0.3, 0@0.2, final"}},
    {3,
     {"22, 8L, 4, 20, 0, 21@0.5, final", "22, 8L, 4, 20, 0, final", "22@0.4, 8L, 4, 20@0.3, 0@0.2, final"}},
    {4,
     {"22, 8L, 4, 20, 0, 21@0.5, final", "22, 8L, 4, 20, 0, final", "22@0.4, 8L, 4, 20@0.3, 0@0.2, final"}},
    // 8 L, 4, 20, 0, 21s, blend of the TV border (asset 35) while spkr:spkr_tv_overlay > 0, 5
    {5,
     {"8L, 4, 20, 0, 21@0.5, final", "8L, 4, 20, 0, blend a35@0.5, final",
      "8L, 4, 20@0.3, 0@0.2, blend a35@0.5, final"}},
    // 23, channel logo (asset 22) at tv:tv_show_mtv_overlay = 1, 20, 8 L, 4, TV frame (asset 35), 0, final
    {6,
     {"23, 20, 8L, 4, overlay a35, 0, final", "23, 20, 8L, 4, overlay a35, 0, final",
      "23, overlay a22, 20@0.3, 8L, 4, overlay a35, 0@0.2, final"}},
    // 23, logo, 20, 21s, 8b L, 4f, TV frame, 0, final
    {7,
     {"23, 20, 21@0.5, 8L, 4, overlay a35, 0, final", "23, 20, 8L, overlay a35, 0, final",
      "23, overlay a22, 20@0.3, 4, overlay a35, 0@0.2, final"}},
    // 23, logo, 20, 8 L, 4, TV frame, final
    {8,
     {"23, 20, 8L, 4, overlay a35, final", "23, 20, 8L, 4, overlay a35, final",
      "23, overlay a22, 20@0.3, 8L, 4, overlay a35, final"}},
    // 8 L, 4, 20, 0, 5
    {9, {"8L, 4, 20, 0, final", "8L, 4, 20, 0, final", "8L, 4, 20@0.3, 0@0.2, final"}},
    // 8, 4, the class's own blend pass, 20, 0, 5
    {10, {"8, 4, 20, 0, final", "8, 4, 20, 0, final", "8, 4, 20@0.3, 0@0.2, final"}},
    // 8 L, 4, 21s, 0, 5
    {11, {"8L, 4, 21@0.5, 0, final", "8L, 4, 0, final", "8L, 4, 0@0.2, final"}},
    // 17, crash pass, blend of the text image mirror:mirror_overlay_idx (truncated) by mirror:mirror_alpha,
    // mirror overlay (asset 28), 20, 21s, 8 L, 4, 0, x, 5; with the cross-fade past part time 5 part 13
    // pre-rendered first at part time 0.
    {12,
     {"17, blend a9, overlay a28, 20, 21@0.5, 8L, 4, 0, final",
      "8L, 4, overlay a32, 20, 0, blend a28@1, "
      "17, blend a16@0.5, overlay a28, 20, 8L, 4, 0, crossfade rt18@0.25, final",
      "17, blend a19@1, overlay a28, 20@0.3, 8L, 4, 0@0.2, final"}},
    // 8 L, 4, 21s, room overlay (asset 32), 20, 0, blend of the mirror overlay (asset 28) by
    // (2 - part time) / 2 while above 0, transition pass, 5
    {13,
     {"8L, 4, 21@0.5, overlay a32, 20, 0, blend a28@0.5, final", "8L, 4, overlay a32, 20, 0, final",
      "8L, 4, overlay a32, 20@0.3, 0@0.2, blend a28@0.5, final"}},
    // 8, 4, 20, 0, own overlay pass, 5; its first frame pre-renders 8, 4, the overlay pass first.
    {14, {"8, 4, 20, 0, final", "8, 4, 8, 4, 20, 0, final", "8, 4, 8, 4, 20@0.3, 0@0.2, final"}},
    // 20, 21s, 8 L, 4, 0, 5
    {15, {"20, 21@0.5, 8L, 4, 0, final", "20, 8L, 4, 0, final", "20@0.3, 8L, 4, 0@0.2, final"}},
    // 8b, 4f, 20, 0, x, final
    {16, {"8, 4, 20, 0, final", "8, 20, 0, crossfade rt18@0.25, final", "4, 20@0.3, 0@0.2, final"}},
    // 8b, 4f, 20, 21s, 0, x, final
    {17,
     {"8, 4, 20, 21@0.5, 0, final", "8, 20, 0, crossfade rt18@0.25, final", "4, 20@0.3, 0@0.2, final"}},
};

constexpr int spraycanPart = 14;

void use(const Setting& setting) {
    SyncValues = SyncValueRecord{};
    SyncValues.slice = setting.slice;
    SyncValues.crossfade = setting.crossfade;
    SyncValues.tv_show_mtv_overlay = setting.channelLogo;
    SyncValues.glitch_amount = setting.glitch;
    SyncValues.chroma = setting.chroma;
    SyncValues.facet_amount = setting.facet;
    SyncValues.spkr_tv_overlay = setting.speakerTvOverlay;
    SyncValues.mirror_overlay_idx = setting.mirrorImage;
    SyncValues.mirror_alpha = setting.mirrorAlpha;
    for (BaseDemoScreen* scene : demoParts) {
        scene->applyBloom = setting.bloom;
        scene->applyFxaa = setting.fxaa;
    }
    demoParts[spraycanPart]->precalcDone = !setting.spraycanFirstFrame;
}
}  // namespace

TEST(PostChainTable, EveryPartRunsItsChainWithItsOptionalStepsOnAndOff) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    PostStepRecording recording;
    ASSERT_EQ(std::size(partChains), demoParts.size()) << "one row per part";
    for (std::size_t part = 0; part < demoParts.size(); ++part) {
        const PartChains& row = partChains[part];
        ASSERT_EQ(row.part, static_cast<int>(part)) << "the rows in part order";
        for (std::size_t s = 0; s < settings.size(); ++s) {
            SCOPED_TRACE("part " + std::to_string(row.part) + ", setting " + settings[s].name);
            use(settings[s]);
            recording.clear();
            show.renderPart(row.part, 2.0f, settings[s].partTime);
            EXPECT_EQ(recording.chain(), row.chains[s]);
        }
    }
}
