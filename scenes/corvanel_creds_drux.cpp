#include "scenes/corvanel_creds_drux.h"

#include "render/postprocess/post_processing.h"
#include "scenes/base/scene_chain.h"
#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{21, 22, 37};
}  // namespace

CorvanelCredsDrux credsDruxScene;

// The scene's programs come with its own picture.
void CorvanelCredsDrux::loadShaders(bool) {}

void CorvanelCredsDrux::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    setDepthOfFieldConstants(0.7f);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelCredsDrux::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;
    drawPlaceholderPicture(4, fbos[bufferIterator]);

    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Facet, fbos, rtTextures);
    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelCredsDrux::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
