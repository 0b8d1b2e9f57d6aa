/*
 * Brings the picture to the screen: binds framebuffer 0, sets the window viewport, clears to white
 * only if the quad would not cover it, then draws the chosen texture through the final-output
 * program with grain, border and TV-noise values from the render parameters.
 */
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/postprocess/post_processing.h"
#include "render/postprocess/post_step_record.h"
#include "render/shader.h"
#include "render/render_params.h"

void renderFinalOutput(int, int textureIterator, std::vector<GLuint>, std::vector<GLuint> rtTextures,
                       GLuint sourceTexture) {
    recordPass(PostStep::Pass::finalOutput);
    const RenderParamRecord& p = RenderParams;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, p.windowWidth, p.windowHeight);
    glDisable(GL_DEPTH_TEST);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    if (!quadOverwritesTarget(finalOutputShader, p.windowWidth, p.windowHeight)) glClear(GL_COLOR_BUFFER_BIT);

    // A sourceTexture of 0 means none was given, so the current picture in rtTextures is drawn.
    GLuint texture = sourceTexture != 0 ? sourceTexture : rtTextures[textureIterator];
    startPass(finalOutputShader);
    // The window size replaces the render size the common uniforms sent: the picture is
    // stretched over the whole window.
    finalOutputShader->setFloat("u_grain", p.u_grain);
    finalOutputShader->setVec2("resolution", static_cast<float>(p.windowWidth), static_cast<float>(p.windowHeight));
    setSampler(finalOutputShader, "renderTexture", texture);
    finalOutputShader->setFloat("border_y", p.border_y);
    finalOutputShader->setFloat("u_tv_noise", p.u_tv_noise);
    drawQuad();
}
