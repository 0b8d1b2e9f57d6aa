#include "scenes/corvanel_filler2_scene.h"

#include "render/postprocess/post_processing.h"
#include "scenes/base/scene_chain.h"
#include "scenes/placeholder_picture.h"

namespace {
const std::vector<int> texturesToBind{35, 40, 37, 22};
}  // namespace

CorvanelFiller2Scene filler2Scene;

// The scene's programs come with its own picture.
void CorvanelFiller2Scene::loadShaders(bool) {}

void CorvanelFiller2Scene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelFiller2Scene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;
    drawPlaceholderPicture(6, fbos[bufferIterator]);

    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fisheye, fbos, rtTextures);
    channelLogoWhenShown(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    televisionFrame(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelFiller2Scene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
