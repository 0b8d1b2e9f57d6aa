/*
 * Prepares one full-screen pass in a fixed order: clear the target, set the next clear colour, use
 * the program with its common uniforms, bind the quad, then the single sampler.
 */
#include "scenes/unused/screen_pass.h"

#include "render/postprocess/post_pass.h"
#include "render/screen_quad.h"
#include "render/shader.h"

void beginScreenPass(Shader* program, const ScreenQuad& quad, GLuint framebuffer, const char* sampler,
                     GLuint texture) {
    clearTarget(framebuffer);
    setClearColour(passClearColour);
    program->use();
    program->setCommonUniforms();
    glBindVertexArray(quad.vao);
    setSampler(program, sampler, texture);
}
