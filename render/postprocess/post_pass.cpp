#include "render/postprocess/post_pass.h"

#include "render/postprocess/post_process_quad.h"
#include "render/shader.h"
#include "render/texture_units.h"
#include "render/render_params.h"

GLuint texelCentreSampler = 0;

void clearTarget(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void setClearColour(const GLfloat (&colour)[4]) { glClearColor(colour[0], colour[1], colour[2], colour[3]); }

void startPass(Shader* shader) {
    shader->use();
    glBindVertexArray(postProcessQuad.vao);
    shader->setCommonUniforms();
}

void setSampler(Shader* shader, const char* name, GLuint texture) {
    bindToOwnUnit(texture);
    shader->setInt(name, static_cast<int>(texture));
}

void setResolution(Shader* shader, unsigned divisor) {
    shader->setVec2("resolution", static_cast<float>(static_cast<unsigned>(RenderParams.renderWidth) / divisor),
                    static_cast<float>(static_cast<unsigned>(RenderParams.renderHeight) / divisor));
}

void drawQuad() { glDrawArrays(GL_TRIANGLES, 0, 6); }
