/*
 * Supplies the closing steps that each part's render chain calls in order. The post steps take the
 * two ping-pong indices by pointer, so each step that runs advances them for the next one. A step
 * whose condition fails returns with the indices untouched. finishToWindow takes them by value
 * because it is the last step. copyPicture stands apart: it draws one texture into one framebuffer
 * without using the indices. The fixed asset and target numbers index the caller's vectors
 * directly, so those vectors must be long enough to hold them.
 */
#include "scenes/base/scene_chain.h"

#include "render/postprocess/overlay_passes.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/track_choice.h"

namespace {
constexpr int lensDirtAsset = 37;
constexpr int crossfadeTarget = 18;
constexpr int channelLogoAsset = 22;
constexpr int televisionFrameAsset = 35;
}  // namespace

void bloomWithLensDirt(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                       const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures) {
    // lensDirtTexture is shared state, so it is set before the bloom pass; any read of it during
    // that pass then sees this asset.
    lensDirtTexture = assetTextures[lensDirtAsset];
    applyPostEffect(bufferIterator, textureIterator, PostEffect::Bloom, fbos, rtTextures);
}

void sliceWhenSet(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                  const std::vector<GLuint>& rtTextures) {
    // A slice of 0, a negative slice or NaN fails this test and skips the pass.
    if (RenderParams.u_slice > 0.0f) applyPostEffect(bufferIterator, textureIterator, PostEffect::Slicer, fbos, rtTextures);
}

void crossfadeWhenSet(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                      const std::vector<GLuint>& rtTextures) {
    // Only the final output follows: a weight beyond 1, which mixes past the other picture, is as
    // well defined as one within.
    const float weight = finiteOrZero(RenderParams.crossfade);
    // Negative weights also return here, while a weight such as 1.5 goes on unclamped.
    if (!(weight > 0.0f)) return;
    crossfadePass(bufferIterator, textureIterator, fbos, rtTextures, rtTextures[crossfadeTarget], weight);
}

void finishToWindow(int bufferIterator, int textureIterator, const std::vector<GLuint>& fbos,
                    const std::vector<GLuint>& rtTextures) {
    // The grain setting stays at 0 after this call until something sets it again.
    RenderParams.u_grain = 0.0f;
    renderFinalOutput(bufferIterator, textureIterator, fbos, rtTextures, 0);
}

void copyPicture(Shader* copyProgram, const ScreenQuad& quad, GLuint framebuffer, GLuint texture) {
    clearTarget(framebuffer);
    copyProgram->use();
    glBindVertexArray(quad.vao);
    copyProgram->setCommonUniforms();
    setSampler(copyProgram, "renderTexture", texture);
    drawQuad();
}

void channelLogoWhenShown(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                          const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures) {
    // The compare is exact, so a value of 0.99 or 2 shows no logo.
    if (RenderParams.tv_show_mtv_overlay == 1.0f)
        overlayPass(bufferIterator, textureIterator, fbos, rtTextures, assetTextures[channelLogoAsset], 0);
}

void televisionFrame(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                     const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures) {
    overlayPass(bufferIterator, textureIterator, fbos, rtTextures, assetTextures[televisionFrameAsset], 0);
}
