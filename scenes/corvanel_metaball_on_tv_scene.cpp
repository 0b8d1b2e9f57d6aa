#include "scenes/corvanel_metaball_on_tv_scene.h"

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
    drawPlaceholderPicture(7, fbos, rtTextures);
}

void CorvanelMetaballOnTvScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
