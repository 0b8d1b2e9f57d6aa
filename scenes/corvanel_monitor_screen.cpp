#include "scenes/corvanel_monitor_screen.h"

#include "render/postprocess/post_processing.h"
#include "scenes/base/scene_chain.h"
#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{8, 11, 31, 33, 34, 41, 53, 54, 55, 56, 57, 58, 59, 60, 61};
}  // namespace

CorvanelMonitorScreen monitorScreen;

// The scene's programs come with its own picture.
void CorvanelMonitorScreen::loadShaders(bool) {}

void CorvanelMonitorScreen::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    setDepthOfFieldConstants(1.023f);
    setFocusAndBloomStartValues();
    applyBloom = true;
    applyDof = true;
    applyFxaa = true;
}

void CorvanelMonitorScreen::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;
    drawPlaceholderPicture(15, fbos[bufferIterator]);

    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelMonitorScreen::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
