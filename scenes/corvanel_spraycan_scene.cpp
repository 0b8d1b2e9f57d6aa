#include "scenes/corvanel_spraycan_scene.h"

#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{11, 8, 33, 34, 6};
}  // namespace

CorvanelSpraycanScene spraycanScene;

// The scene's programs come with its own picture.
void CorvanelSpraycanScene::loadShaders(bool) {}

void CorvanelSpraycanScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    setDepthOfFieldConstants(1.023f);
    setFocusAndBloomStartValues();
    applyBloom = true;
    applyDof = true;
    applyFxaa = true;
}

void CorvanelSpraycanScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    drawPlaceholderPicture(14, fbos, rtTextures);
}

void CorvanelSpraycanScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
