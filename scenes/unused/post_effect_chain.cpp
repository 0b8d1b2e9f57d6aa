/*
 * Runs a list of full-screen effect programs over a base picture. init builds the quad and
 * programs and must come before render, while addEffect and setEnabled shape the list. render
 * draws the base into target 0; each enabled effect except the last then reads the previous
 * target's texture and writes the next target, with nextPingPong moving both indices. The last
 * effect always draws into the window. With an empty list, a fallback asset and the base picture
 * go straight to the window instead.
 */
#include "scenes/unused/post_effect_chain.h"

#include <algorithm>

#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "scenes/unused/asset_texture_lookup.h"

namespace {
constexpr int crosshairAsset = 16;
constexpr int fallbackAsset = 1;

// Offscreen passes use the render size with the depth test on; window passes use the window size.
void bindRenderSizeTarget(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, RenderParams.renderWidth, RenderParams.renderHeight);
    glEnable(GL_DEPTH_TEST);
}

void bindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, RenderParams.windowWidth, RenderParams.windowHeight);
}
}  // namespace

PostEffectChain::PostEffectChain() : camera(glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f), -90.0f, 0.0f) {}

void PostEffectChain::init(std::string fragmentPath) {
    quad.initFullscreen();
    baseShader = Shader(vertexPath, fragmentPath, "", false);
    // The show's own copy program: a textured quad that a core context can draw.
    pictureCopy = Shader("./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl", "", false);
}

void PostEffectChain::addEffect(std::string fragmentPath) {
    effects.push_back({Shader(vertexPath, fragmentPath, "", true), false});
}

void PostEffectChain::setEnabled(int index, bool enabled) {
    if (index < 0 || static_cast<std::size_t>(index) >= effects.size()) return;
    effects[static_cast<std::size_t>(index)].disabled = !enabled;
}

int PostEffectChain::enabledCount() const {
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [](const Effect& e) { return !e.disabled; }));
}

void PostEffectChain::renderBase(GLuint framebuffer, int, std::vector<GLuint>) {
    bindRenderSizeTarget(framebuffer);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The clear runs with the colour already in force, and passClearColour applies only from the
    // next clear on.
    setClearColour(passClearColour);
    // Picture 0 binds no renderTexture, so the base draws from its program alone.
    beginPass(baseShader, 0);
    drawQuad();
}

void PostEffectChain::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                             std::vector<GLuint> assetTextures) {
    if (effects.empty()) {
        renderWithoutEffects(assetTextures);
        return;
    }
    renderBase(fbos[0], 0, rtTextures);
    int writeIndex = 1, readIndex = 0;
    // The bound i + 1 stops before the last effect, which is always drawn to the window; skipped
    // effects do not move the indices, so with A, B, C and B disabled, C reads what A wrote.
    for (std::size_t i = 0; i + 1 < effects.size(); ++i) {
        if (effects[i].disabled) continue;
        bindRenderSizeTarget(fbos[writeIndex]);
        beginPass(effects[i].program, rtTextures[readIndex]);
        drawQuad();
        writeIndex = nextPingPong(writeIndex);
        readIndex = nextPingPong(readIndex);
    }
    bindWindow();
    // The depth test is turned off only for the window pass; renderBase and the next offscreen
    // pass turn it back on.
    glDisable(GL_DEPTH_TEST);
    Shader& last = effects.back().program;
    beginPass(last, rtTextures[readIndex]);
    setSampler(&last, "crosshairOverlay", assetTextureAt(assetTextures, crosshairAsset));
    drawQuad();
}

void PostEffectChain::renderWithoutEffects(const std::vector<GLuint>& assetTextures) {
    bindWindow();
    // Only depth is cleared; the fallback picture is drawn first and the base is drawn over it
    // with no picture bound.
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    beginPass(pictureCopy, assetTextureAt(assetTextures, fallbackAsset));
    drawQuad();
    beginPass(baseShader, 0);
    drawQuad();
}

void PostEffectChain::beginPass(Shader& program, GLuint picture) {
    program.use();
    glBindVertexArray(quad.vao);
    program.setCommonUniforms();
    if (picture != 0) setSampler(&program, "renderTexture", picture);
}
