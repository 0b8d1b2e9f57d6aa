#include "scenes/corvanel_filler2_scene.h"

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
    drawPlaceholderPicture(6, fbos, rtTextures);
}

void CorvanelFiller2Scene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
