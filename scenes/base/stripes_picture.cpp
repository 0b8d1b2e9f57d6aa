/*
 * Draws the stripes picture in one background pass with particles off. The stripe track is held
 * within [0, mostStripes], so 80 gives 64 and NaN or a negative value gives 0.
 */
#include "scenes/base/stripes_picture.h"

#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/base/track_choice.h"

void drawStripesPicture(Shader* stripesShader, const ScreenQuad& quad, GLuint framebuffer, GLuint tapeBackground) {
    const float stripes = trackWithin(RenderParams.greets_stripes_count, mostStripes);

    beginBackgroundPass(stripesShader, framebuffer);
    stripesShader->setFloat("particle_strength", 0.0f);
    setSampler(stripesShader, "respect_bg", tapeBackground);
    stripesShader->setFloat("stripes_count", stripes);
    drawFullScreenQuad(quad);
}
