#include "scenes/corvanel_c64_scene.h"

#include "scenes/placeholder_picture.h"

namespace {
const std::vector<int> texturesToBind{63};
}  // namespace

CorvanelC64Scene c64Scene;

// The scene's programs come with its own picture.
void CorvanelC64Scene::loadShaders(bool) {}

void CorvanelC64Scene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelC64Scene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    drawPlaceholderPicture(17, fbos, rtTextures);
}

void CorvanelC64Scene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
