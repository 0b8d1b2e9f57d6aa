#include "scenes/corvanel_mic_scene.h"

#include "render/postprocess/post_processing.h"
#include "scenes/base/scene_chain.h"
#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{10, 11, 12, 13, 37, 36, 68, 69, 70, 71, 72, 73, 74, 75};
}  // namespace

CorvanelMicScene micScene;

// The scene's programs come with its own picture.
void CorvanelMicScene::loadShaders(bool) {}

void CorvanelMicScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    setDepthOfFieldConstants(0.7f);
    applyBloom = true;
    applyDof = true;
    applyFxaa = true;
}

void CorvanelMicScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;
    drawPlaceholderPicture(10, fbos[bufferIterator]);

    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelMicScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
