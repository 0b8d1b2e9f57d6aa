#include "scenes/corvanel_metaball_on_tv_scene.h"

#include "render/postprocess/post_processing.h"
#include "scenes/base/scene_chain.h"
#include "scenes/placeholder_picture.h"

namespace {
const std::vector<int> texturesToBind{35, 40, 37};
}  // namespace

CorvanelMetaballOnTvScene metaballOnTvScene;

// The scene's programs come with its own picture.
void CorvanelMetaballOnTvScene::loadShaders(bool) {}

void CorvanelMetaballOnTvScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelMetaballOnTvScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;
    drawPlaceholderPicture(7, fbos[bufferIterator]);

    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fisheye, fbos, rtTextures);
    channelLogoWhenShown(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    if (applyBloom) bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    if (applyFxaa) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    televisionFrame(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelMetaballOnTvScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
