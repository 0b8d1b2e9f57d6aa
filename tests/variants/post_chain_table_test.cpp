// Each unused variant's post-processing chain, call by call, under three settings: the bloom and
// FXAA gates each off once, the show's optional tracks (slice, cross-fade, channel logo) and the
// effect amounts on once, and a pre-render into render target 18 once, which only the dot-matrix
// test scene answers by leaving out its final output. A variant has none of the parts' optional
// steps: the tracks only show in the amounts of its effects.
//
// The steps read as the chain line of a part (tests/support/post_step_recording.h). The scenes'
// own passes (the city scene's tone-map, the particle scenes' blurs and final passes) are not
// post-processing calls and do not show. Asset 79, the lens dirt that several variants name, lies
// past the 77 asset textures: they blend no lens dirt ("dirt none").
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "render/render_targets.h"
#include "sync/sync_tracks.h"
#include "tests/support/kept_scenes.h"
#include "tests/support/output_capture.h"
#include "tests/support/post_step_recording.h"
#include "tests/support/scene_harness.h"
#include "tests/support/unused_scene_frame.h"
#include "tests/support/unused_scene_rows.h"

namespace {
struct Setting {
    const char* name;
    bool bloom, fxaa;  // the scene's applyBloom and applyFxaa
    // postprocess:slice 0.5, crossfade 0.25, tv:tv_show_mtv_overlay 1, glitch 0.3, chroma 0.2, facet 0.4
    bool tracksOn;
    int renderTargetOverride;
};

const std::array<Setting, 3> settings{{
    {"switches_on", true, true, false, 0},
    {"fxaa_off_tracks_on", true, false, true, 0},
    {"bloom_off_pre_render", false, true, false, unused_scenes::precalcTarget},
}};

using Chains = std::array<const char*, settings.size()>;  // one per setting

// By the rows' names (tests/support/unused_scene_rows.h).
const std::map<std::string, Chains> variantChains{
    // 8 with the lens-dirt image, 4, 0, 5: neither gated.
    {"vu_dance", {"8L, 4, 0, final", "8L, 4, 0@0.2, final", "8L, 4, 0, final"}},
    // 8 L, 4, room overlay (asset 32), 0, 5
    {"first_dancer_room",
     {"8L, 4, overlay a32, 0, final", "8L, 4, overlay a32, 0@0.2, final", "8L, 4, overlay a32, 0, final"}},
    // 8 L, 4, 20, 0, 5
    {"pose_morph_dancer", {"8L, 4, 20, 0, final", "8L, 4, 20@0.3, 0@0.2, final", "8L, 4, 20, 0, final"}},
    // 20, 23, 8b L, 4f, overlay of asset 0, 5; a pre-render copies into its target in place of 5.
    {"dot_matrix_test",
     {"20, 23, 8L, 4, overlay a0, final", "20@0.3, 23, 8L, overlay a0, final", "20, 23, 4, overlay a0"}},
    // 8b with asset 79, 4f, 0, final
    {"storm_raymarch", {"8 dirt none, 4, 0, final", "8 dirt none, 0@0.2, final", "4, 0, final"}},
    // 8 with asset 79, 4, 0, 5, none gated
    {"gbuffer_warehouse", {"8 dirt none, 4, 0, final", "8 dirt none, 4, 0@0.2, final", "8 dirt none, 4, 0, final"}},
    // 8 with asset 79, 4, 5
    {"particle_warehouse", {"8 dirt none, 4, final", "8 dirt none, 4, final", "8 dirt none, 4, final"}},
    {"monk_warehouse", {"8 dirt none, 4, final", "8 dirt none, 4, final", "8 dirt none, 4, final"}},
    // 8 with asset 79, 4, 0, 5
    {"model_camera_warehouse",
     {"8 dirt none, 4, 0, final", "8 dirt none, 4, 0@0.2, final", "8 dirt none, 4, 0, final"}},
    // 8b, 4f, 0, final; lens dirt untouched
    {"sci_fi_buildings", {"8, 4, 0, final", "8, 0@0.2, final", "4, 0, final"}},
    // 8 with asset 79, 4, HUD overlay of asset 62 at 0.25, 5
    {"deferred_shading",
     {"8 dirt none, 4, hud a62@0.25, final", "8 dirt none, 4, hud a62@0.25, final",
      "8 dirt none, 4, hud a62@0.25, final"}},
    // 8b, 4f, then its own tone-map pass to the window
    {"city", {"8, 4", "8", "4"}},
    // 8 with asset 79, 5
    {"city2", {"8 dirt none, final", "8 dirt none, final", "8 dirt none, final"}},
    // its own blur, FXAA and final passes
    {"billboard_particles", {"", "", ""}},
    // 8b, 4f, 0, final; lens dirt untouched
    {"instanced_particles", {"8, 4, 0, final", "8, 0@0.2, final", "4, 0, final"}},
    // 8, 4, 5; the showcase leaves the lens dirt alone, the instancing scene sets asset 79
    {"pbr_showcase", {"8, 4, final", "8, 4, final", "8, 4, final"}},
    {"pbr_instancing", {"8 dirt none, 4, final", "8 dirt none, 4, final", "8 dirt none, 4, final"}},
    // its own final pass
    {"noise_particles", {"", "", ""}},
};

void use(const Setting& setting, BaseDemoScreen& scene) {
    SyncValues = SyncValueRecord{};
    if (setting.tracksOn) {
        SyncValues.slice = 0.5f;
        SyncValues.crossfade = 0.25f;
        SyncValues.tv_show_mtv_overlay = 1.0f;
        SyncValues.glitch_amount = 0.3f;
        SyncValues.chroma = 0.2;
        SyncValues.facet_amount = 0.4f;
    }
    scene.applyBloom = setting.bloom;
    scene.applyFxaa = setting.fxaa;
    renderTargetOverride = setting.renderTargetOverride;
}
}  // namespace

class VariantPostChains : public testing::TestWithParam<int> {};

TEST_P(VariantPostChains, EveryVariantRunsItsChainWithItsGatesOnAndOff) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    for (const unused_scenes::Row& row : unused_scenes::rows()) {
        if (row.context != GetParam()) continue;
        ASSERT_EQ(variantChains.count(row.name), 1u) << row.name << " has no chains in the table";
        ScratchWorkingFolder scratch;
        scratch.addBuiltInShaders(row.builtInShaders);
        if (row.writeFixtures) row.writeFixtures(scratch);
        BaseDemoScreen& scene = *keptForTheRun().emplace_back(row.make());
        {
            OutputCapture capture;
            scene.init(0);
        }
        PostStepRecording recording;
        for (std::size_t s = 0; s < settings.size(); ++s) {
            SCOPED_TRACE(std::string(row.name) + ", setting " + settings[s].name);
            use(settings[s], scene);
            recording.clear();
            {
                OutputCapture capture;
                renderUnusedScene(scene, 2.0f, 1.0f);
            }
            renderTargetOverride = 0;
            EXPECT_EQ(recording.chain(), variantChains.at(row.name)[s]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Contexts, VariantPostChains, testing::ValuesIn(unused_scenes::contexts()));
