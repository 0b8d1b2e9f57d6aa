/*
 * Implements the shared pass steps: binding and clearing a target, deciding from live GL state
 * whether a clear can be skipped, starting a program on the full-screen quad, binding samplers and
 * drawing the six-vertex quad. The skip test queries link status, write mask, polygon mode,
 * viewport and enabled capabilities on each call, so it reflects the state at the moment it is
 * called.
 */
#include "render/postprocess/post_pass.h"

#include "render/postprocess/post_process_quad.h"
#include "render/shader.h"
#include "render/texture_units.h"
#include "render/render_params.h"

GLuint texelCentreSampler = 0;
bool leaveOutUnseenPasses = true;

bool quadWritesVerbatim(const Shader* shader) {
    GLint linked = 0;
    glGetProgramiv(shader->program, GL_LINK_STATUS, &linked);
    GLboolean writeMask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, writeMask);
    GLint fill[2] = {GL_FILL, GL_FILL};
    glGetIntegerv(GL_POLYGON_MODE, fill);
    return linked && writeMask[0] && writeMask[1] && writeMask[2] && writeMask[3] && fill[0] == GL_FILL &&
           !glIsEnabled(GL_BLEND) && !glIsEnabled(GL_CULL_FACE) && !glIsEnabled(GL_COLOR_LOGIC_OP) &&
           !glIsEnabled(GL_STENCIL_TEST);
}

bool quadOverwritesTarget(const Shader* shader, int width, int height) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Example: viewport (0, 0, 1280, 720) against a 1280x720 target passes; (10, 0, 1280, 720)
    // fails, since columns 0 to 9 stay unwritten.
    return viewport[0] <= 0 && viewport[1] <= 0 && viewport[0] + viewport[2] >= width &&
           viewport[1] + viewport[3] >= height && quadWritesVerbatim(shader);
}

void clearUnlessOverwritten(const Shader* shader, int width, int height) {
    // With leaveOutUnseenPasses off every pass clears, as the tests require.
    if (!leaveOutUnseenPasses || !quadOverwritesTarget(shader, width, height)) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

namespace {
void bindTarget(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The depth test is enabled on every bind, so a pass that needs it off must disable it
    // afterwards, as the final output does for the window.
    glEnable(GL_DEPTH_TEST);
}
}  // namespace

void clearTarget(GLuint framebuffer) {
    bindTarget(framebuffer);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void clearTargetForPass(GLuint framebuffer, const Shader* shader, int width, int height) {
    bindTarget(framebuffer);
    clearUnlessOverwritten(shader, width, height);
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
    // Integer division: a 1280x720 render with divisor 3 gives 426 x 240.
    shader->setVec2("resolution", static_cast<float>(static_cast<unsigned>(RenderParams.renderWidth) / divisor),
                    static_cast<float>(static_cast<unsigned>(RenderParams.renderHeight) / divisor));
}

void drawQuad() { glDrawArrays(GL_TRIANGLES, 0, 6); }
