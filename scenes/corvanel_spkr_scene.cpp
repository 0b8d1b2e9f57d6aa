#include "scenes/corvanel_spkr_scene.h"

#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{14, 37, 35, 40, 67, 0};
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
    drawPlaceholderPicture(5, fbos, rtTextures);
}

void CorvanelSpkrScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
