#include "scenes/corvanel_skull_scene.h"

#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{5, 6, 7, 37, 36, 11, 12, 13, 64, 76};
}  // namespace

CorvanelSkullScene skullScene;

// The scene's programs come with its own picture.
void CorvanelSkullScene::loadShaders(bool) {}

void CorvanelSkullScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    setDepthOfFieldConstants(0.7f);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelSkullScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    drawPlaceholderPicture(9, fbos, rtTextures);
}

void CorvanelSkullScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

std::string CorvanelSkullScene::objectName1() { return "Skull"; }
std::string CorvanelSkullScene::objectName2() { return "Jaw"; }
