/*
 * Draws a finished picture through a tone-map program straight into the window, with depth testing
 * off and over a fresh clear.
 */
#include "scenes/unused/tone_map_to_window.h"

#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/screen_quad.h"
#include "render/shader.h"

void toneMapToWindow(Shader* program, const ScreenQuad& quad, GLuint picture, glm::vec4 clearColour) {
    // Framebuffer 0 is the window, so the viewport takes the window size, not the render size.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, RenderParams.windowWidth, RenderParams.windowHeight);
    glDisable(GL_DEPTH_TEST);
    glClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    glClear(GL_COLOR_BUFFER_BIT);
    program->use();
    glBindVertexArray(quad.vao);
    program->setCommonUniforms();
    program->setVec2("resolution", static_cast<float>(RenderParams.windowWidth),
                     static_cast<float>(RenderParams.windowHeight));
    setSampler(program, "renderTexture", picture);
    drawQuad();
}
