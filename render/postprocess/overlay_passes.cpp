/*
 * Runs the one-pass overlay effects through a single helper: each public function fills an
 * OverlayPass with its program, its extra textures and an optional float uniform, and
 * runOverlayPass moves the picture one ping-pong step. The helper records the pass, advances the
 * write index, clears the target unless the quad overwrites it, sets the clear colour left for
 * later clears, draws the quad reading the current picture, then advances the read index so both
 * name the new target. The crossfade alone leaves opaque red as the clear colour; the others leave
 * passClearColour.
 */
#include "render/postprocess/overlay_passes.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/postprocess/post_step_record.h"
#include "render/render_params.h"
#include "render/shader.h"

namespace {

// Clear colour the crossfade leaves behind for the next clear that sets none.
constexpr GLfloat opaqueRed[4] = {1.0f, 0.0f, 0.0f, 1.0f};

using Sampler = std::pair<const char*, GLuint>;
using FloatUniform = std::pair<const char*, float>;

// Describes one overlay pass; built as a temporary in each caller, so its initializer_list's
// backing array lives only for that call.
struct OverlayPass {
    PostStep::Pass pass;
    Shader* shader;
    // Each pair is a uniform name and a texture; the list must not be empty, since its first entry
    // is read for the record.
    std::initializer_list<Sampler> samplers;
    // Name and value of a float uniform; when absent no uniform is set and the record gets 0.
    std::optional<FloatUniform> amount;
    // A reference to a constant array, defaulting to passClearColour.
    const GLfloat (&clearColourAfter)[4] = passClearColour;
};

void runOverlayPass(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                    const std::vector<GLuint>& rtTextures, const OverlayPass& pass) {
    // The first extra texture is the one the pass lays over or mixes in.
    recordPass(pass.pass, pass.samplers.begin()->second, pass.amount ? pass.amount->second : 0.0f);
    *bufferIterator = nextPingPong(*bufferIterator);
    clearTargetForPass(fbos[*bufferIterator], pass.shader, RenderParams.renderWidth, RenderParams.renderHeight);
    // Set after the clear, so it only affects a later clear that sets no colour of its own.
    setClearColour(pass.clearColourAfter);
    startPass(pass.shader);
    setSampler(pass.shader, "renderTexture", rtTextures[*textureIterator]);
    for (const Sampler& sampler : pass.samplers) setSampler(pass.shader, sampler.first, sampler.second);
    if (pass.amount) pass.shader->setFloat(pass.amount->first, pass.amount->second);
    drawQuad();
    *textureIterator = nextPingPong(*textureIterator);
}

}  // namespace

void overlayPass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                 GLuint overlayTexture, GLuint overlayBlurTexture) {
    runOverlayPass(bufferIterator, textureIterator, fbos, rtTextures,
                   {PostStep::Pass::overlay, imageOverlayShader,
                    {{"overlayTexture", overlayTexture}, {"overlayBlurTexture", overlayBlurTexture}}, std::nullopt});
}

void overlayBlendPass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos,
                      std::vector<GLuint> rtTextures, GLuint overlayTexture, float mixFactor) {
    runOverlayPass(bufferIterator, textureIterator, fbos, rtTextures,
                   {PostStep::Pass::overlayBlend, imageOverlayBlendShader, {{"overlayTexture", overlayTexture}},
                    FloatUniform{"mix_factor", mixFactor}});
}

void crossfadePass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                   GLuint overlayTexture, double alphaWeight) {
    runOverlayPass(bufferIterator, textureIterator, fbos, rtTextures,
                   {PostStep::Pass::crossfade, crossfadeShader, {{"overlayTexture", overlayTexture}},
                    FloatUniform{"alphaWeight", static_cast<float>(alphaWeight)}, opaqueRed});
}

void hudOverlayPass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos,
                    std::vector<GLuint> rtTextures, GLuint overlayTexture, double alphaWeight) {
    runOverlayPass(bufferIterator, textureIterator, fbos, rtTextures,
                   {PostStep::Pass::hudOverlay, hudOverlayShader, {{"overlayTexture", overlayTexture}},
                    FloatUniform{"alphaWeight", static_cast<float>(alphaWeight)}});
}

void artifactsPass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                   GLuint noiseTexture) {
    runOverlayPass(bufferIterator, textureIterator, fbos, rtTextures,
                   {PostStep::Pass::artifacts, artifactsShader, {{"rgbaNoise", noiseTexture}}, std::nullopt});
}

void effectInTextPass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos,
                      std::vector<GLuint> rtTextures, GLuint overlayTexture) {
    runOverlayPass(bufferIterator, textureIterator, fbos, rtTextures,
                   {PostStep::Pass::effectInText, effectInTextShader, {{"overlayTexture", overlayTexture}},
                    std::nullopt});
}

void overlayMixPass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos,
                    std::vector<GLuint> rtTextures, GLuint overlayTexture) {
    runOverlayPass(bufferIterator, textureIterator, fbos, rtTextures,
                   {PostStep::Pass::overlayMix, imageOverlayMixShader, {{"overlayTexture", overlayTexture}},
                    std::nullopt});
}
