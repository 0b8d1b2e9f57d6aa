// The program-wide values that the inits of parts 14 and 15, the last scenes to set them, leave
// for the whole show.
#include <gtest/gtest.h>

#include <functional>

#include "assets/demo_state.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "scenes/corvanel_monitor_screen.h"
#include "scenes/corvanel_spraycan_scene.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/output_capture.h"

namespace {

// Pairs a display name with a pointer to a float member of RenderParamRecord, so a single table
// can both seed the record and check it.
struct StartValue {
    const char* name;
    float RenderParamRecord::*field;
    float expected;
};

const StartValue startValues[] = {
    {"u_coc", &RenderParamRecord::u_coc, 0.03f},
    {"u_dof_threshold", &RenderParamRecord::u_dof_threshold, 1.023f},
    {"u_dof_gain", &RenderParamRecord::u_dof_gain, 100.0f},
    {"u_dof_bias", &RenderParamRecord::u_dof_bias, 0.5f},
    {"u_dof_fringe", &RenderParamRecord::u_dof_fringe, 0.7f},
    {"u_dof_blur_scale", &RenderParamRecord::u_dof_blur_scale, 1.0f},
    {"focalDepth", &RenderParamRecord::focalDepth, 1.5f},
    {"focalLength", &RenderParamRecord::focalLength, 4.0f},
    {"fstop", &RenderParamRecord::fstop, 2.0f},
    {"u_bloom_mix", &RenderParamRecord::u_bloom_mix, 0.4f},
};

}  // namespace

TEST(SceneStartValues, PartsFourteenAndFifteenLeaveTheDepthOfFieldAndBloomValues) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    usePackedResources = true;
    // Each init is called with its class name qualified, which runs that class's own init without
    // virtual dispatch.
    const std::pair<const char*, std::function<void()>> inits[] = {
        {"part 14", [] { spraycanScene.CorvanelSpraycanScene::init(0); }},
        {"part 15", [] { monitorScreen.CorvanelMonitorScreen::init(0); }},
    };
    for (const auto& [part, init] : inits) {
        SCOPED_TRACE(part);
        // Every listed value is set to -7, and the bloom type and bright pass are set away from
        // their expected results. A check therefore passes only if the init writes the value
        // itself.
        for (const StartValue& value : startValues) RenderParams.*value.field = -7.0f;
        RenderParams.u_bloom_type = 5;
        useBloomBrightPass = true;
        {
            // Swallows whatever the init prints while it loads.
            OutputCapture quiet;
            init();
        }
        for (const StartValue& value : startValues) {
            EXPECT_FLOAT_EQ(RenderParams.*value.field, value.expected) << value.name;
        }
        EXPECT_EQ(RenderParams.u_bloom_type, 0);
        EXPECT_FALSE(useBloomBrightPass);
    }
    // Cleared after both inits so the flag does not carry into later tests.
    usePackedResources = false;
}
