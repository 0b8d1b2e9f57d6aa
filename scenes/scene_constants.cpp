/*
 * Both functions only assign fixed values, apart from the threshold argument. A later call
 * overwrites an earlier one completely, whichever scene makes it.
 */
#include "scenes/scene_constants.h"

#include "render/postprocess/post_processing.h"
#include "render/render_params.h"

void setDepthOfFieldConstants(float threshold) {
    RenderParams.u_coc = 0.03f;
    RenderParams.u_dof_threshold = threshold;
    RenderParams.u_dof_gain = 100.0f;
    RenderParams.u_dof_bias = 0.5f;
    RenderParams.u_dof_fringe = 0.7f;
    RenderParams.u_dof_blur_scale = 1.0f;
}

void setFocusAndBloomStartValues() {
    RenderParams.focalDepth = 1.5f;
    RenderParams.focalLength = 4.0f;
    RenderParams.fstop = 2.0f;
    RenderParams.u_bloom_type = 0;
    RenderParams.u_bloom_mix = 0.4f;
    useBloomBrightPass = false;
}
