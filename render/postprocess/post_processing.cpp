#include "render/postprocess/post_processing.h"

#include <algorithm>
#include <cstdio>

#include "render/postprocess/bloom_passes.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_process_quad.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/postprocess/post_step_record.h"
#include "render/shader.h"
#include "render/render_params.h"

bool useBloomBrightPass = false;
GLuint lensDirtTexture = 0;

namespace {

constexpr int effectCount = 24;

// The program of each one-pass code, read at call time so a reload takes effect; null where the
// code runs something else (3, 5, 8) or nothing (6, 7).
Shader** const onePassPrograms[effectCount] = {
    &chromaBlurShader, &glitcherShader, &artifactsShader, nullptr, &fxaaShader, nullptr,
    nullptr, nullptr, nullptr, &brightShader, &flipXShader, &flipYShader,
    &dofShader, &fastBlurShader, &bokehShader, &passThroughShader, &pixelateShader, &mirrorShader,
    &simpleBlurShader, &godBlurShader, &superGlitchShader, &slicerShader, &facetShader, &fisheyeShader,
};

bool isPingPongTarget(int index) { return index == 0 || index == 1; }

// The super glitch and the facets with their amount at 0 give every fragment the texel it stands
// on: their picture is their input, which a copy makes at a fraction of the program's cost.
bool drawsItsInputUnchanged(PostEffectType type) {
    return (type == PostEffect::SuperGlitch && RenderParams.glitch_amount == 0.0f) ||
           (type == PostEffect::Facet && RenderParams.u_facet_intensity == 0.0f);
}

// The texels under the viewport, where the quad would have drawn; the pass's targets all have the
// render size.
void copyUnderViewport(GLuint source, GLuint target) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const GLint x = std::max(viewport[0], 0), y = std::max(viewport[1], 0);
    const GLint width = std::min(viewport[0] + viewport[2], RenderParams.renderWidth) - x;
    const GLint height = std::min(viewport[1] + viewport[3], RenderParams.renderHeight) - y;
    if (width <= 0 || height <= 0) return;
    glCopyImageSubData(source, GL_TEXTURE_2D, 0, x, y, 0, target, GL_TEXTURE_2D, 0, x, y, 0, width, height, 1);
}

void runOnePassEffect(int* bufferIterator, int* textureIterator, PostEffectType type, const std::vector<GLuint>& fbos,
                      const std::vector<GLuint>& rtTextures) {
    Shader* shader = *onePassPrograms[type];
    const GLuint source = rtTextures[*textureIterator];
    *bufferIterator = nextPingPong(*bufferIterator);
    setClearColour(opaqueBlack);
    clearTargetForPass(fbos[*bufferIterator], shader, RenderParams.renderWidth, RenderParams.renderHeight);
    startPass(shader);
    setSampler(shader, "renderTexture", source);
    if (type == PostEffect::Slicer) shader->setFloat("u_slice", RenderParams.u_slice);
    // Where blending or the like would change what the quad writes, the program draws.
    if (drawsItsInputUnchanged(type) && quadWritesVerbatim(shader)) {
        copyUnderViewport(source, rtTextures[*bufferIterator]);
    } else {
        drawQuad();
    }
    *textureIterator = nextPingPong(*textureIterator);
}

}  // namespace

void initPostProcessing() {
    postProcessQuad.initFullscreen();
    glGenSamplers(1, &texelCentreSampler);
    glSamplerParameteri(texelCentreSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(texelCentreSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(texelCentreSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(texelCentreSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void applyPostEffect(int* bufferIterator, int* textureIterator, PostEffectType type, std::vector<GLuint> fbos,
                     std::vector<GLuint> rtTextures) {
    // The final output records itself.
    if (type != PostEffect::FinalOutput) recordEffect(type);
    switch (type) {
        case PostEffect::ThreePassBlur:
            // Its source rule names the current picture only from targets 0 and 1.
            if (!isPingPongTarget(*bufferIterator) || !isPingPongTarget(*textureIterator)) {
                std::printf("Three-pass blur skipped: it runs only on a picture in render target 0 or 1, not %d\n",
                            *textureIterator);
                return;
            }
            ++*bufferIterator;
            applyThreePassBlur(bufferIterator, fbos, rtTextures);
            ++*textureIterator;
            return;
        case PostEffect::Bloom:
            // A picture in a target the bloom draws into would be sampled while drawn into.
            if (bloomDrawsInto(*textureIterator, useBloomBrightPass)) {
                std::printf("Bloom skipped: it draws into render target %d, which holds the picture\n",
                            *textureIterator);
                return;
            }
            applyBloom(bufferIterator, textureIterator, fbos, rtTextures, useBloomBrightPass);
            *textureIterator = 4;
            *bufferIterator = 4;
            return;
        case PostEffect::FinalOutput:
            renderFinalOutput(*bufferIterator, *textureIterator, fbos, rtTextures, 0);
            return;
        default:
            break;
    }
    // Codes without a program keep the picture where it is: moving only the write index would
    // make the next pass read the target it writes.
    if (type < 0 || type >= effectCount) {
        std::printf("Post effect %d does not exist: the picture stays in render target %d\n", type, *textureIterator);
        return;
    }
    if (onePassPrograms[type] == nullptr) return;
    runOnePassEffect(bufferIterator, textureIterator, type, fbos, rtTextures);
}
