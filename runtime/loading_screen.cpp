/*
 * Draws the loading frames. loadLoadingScreen builds the full-screen quad and its program once.
 * Each loadingProgressStep then checks for a quit, advances loadingStep and draws one frame from
 * these shared globals. The bar shows loadingStep against maxLoadingSteps, whatever values they
 * hold at that moment.
 */
#include "runtime/loading_screen.h"

#include "render/shader.h"
#include "runtime/quit_request.h"
#include "render/texture_units.h"
#include "render/render_params.h"
#include "runtime/window.h"

Shader* loadingShader = nullptr;
ScreenQuad loadingQuad;
GLuint loadingTexture = 0;
int maxLoadingSteps = 0;
int loadingStep = 0;

void loadLoadingScreen() {
    loadingQuad.initFullscreen();
    loadingShader = new Shader("./shaders/loader_vtx.glsl", "./shaders/corvanel_loading.fs", "", true);
}

bool loadingProgressStep() {
    if (quitRequested()) return false;
    loadingStep += 1;
    drawLoadingScreen(loadingStep, maxLoadingSteps, loadingTexture, loadingShader, loadingQuad, mainWindow);
    return true;
}

void drawLoadingScreen(int progress, int maxSteps, GLuint texture, Shader* shader, ScreenQuad quad,
                       SDL_Window* window) {
    bindToOwnUnit(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The depth test is off for the full-screen quad and turned back on after the draw, so the
    // scenes drawn later find it enabled.
    glDisable(GL_DEPTH_TEST);
    shader->use();
    shader->setFloat("progress", static_cast<float>(progress));
    shader->setFloat("maxSteps", static_cast<float>(maxSteps));
    shader->setVec2("resolution", static_cast<float>(RenderParams.windowWidth),
                    static_cast<float>(RenderParams.windowHeight));
    // The sampler gets the texture's own name as its unit number, which is the unit bindToOwnUnit
    // bound it to.
    shader->setInt("loadingTexture", static_cast<int>(texture));
    glBindVertexArray(quad.vao);
    bindToOwnUnit(texture);
    shader->setInt("loadingTexture", static_cast<int>(texture));
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glEnable(GL_DEPTH_TEST);
    SDL_GL_SwapWindow(window);
}
