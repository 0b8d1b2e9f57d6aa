#include "scenes/corvanel_spkr_scene.h"

#include <algorithm>

#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/postprocess/overlay_passes.h"
#include "scenes/base/scene_chain.h"
#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{14, 37, 35, 40, 67, 0};
constexpr int tvOverlayImage = 35;
}  // namespace

CorvanelSpkrScene spkrScene;

// The scene's programs come with its own picture.
void CorvanelSpkrScene::loadShaders(bool) {}

void CorvanelSpkrScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    setDepthOfFieldConstants(0.7f);
    applyBloom = true;
    applyDof = true;
    applyFxaa = true;
}

void CorvanelSpkrScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;
    drawPlaceholderPicture(5, fbos[bufferIterator]);

    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    const float tvOverlay = RenderParams.spkr_tv_overlay;
    if (tvOverlay > 0.0f)
        overlayBlendPass(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures[tvOverlayImage], std::min(tvOverlay, 1.0f));
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelSpkrScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
