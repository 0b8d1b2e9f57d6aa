#include "scenes/corvanel_title.h"

#include "scenes/placeholder_picture.h"

namespace {
const std::vector<int> texturesToBind{1, 2, 3, 4, 38, 39};
}  // namespace

CorvanelTitle titleScene;

// The scene's programs come with its own picture.
void CorvanelTitle::loadShaders(bool) {}

void CorvanelTitle::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelTitle::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    drawPlaceholderPicture(0, fbos, rtTextures);
}

void CorvanelTitle::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
