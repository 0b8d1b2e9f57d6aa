#include "scenes/corvanel_laser_balls_scene.h"

#include "scenes/placeholder_picture.h"

namespace {
const std::vector<int> texturesToBind{38, 39, 33};
}  // namespace

CorvanelLaserBallsScene laserBallsScene;

// The scene's programs come with its own picture.
void CorvanelLaserBallsScene::loadShaders(bool) {}

void CorvanelLaserBallsScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelLaserBallsScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    drawPlaceholderPicture(1, fbos, rtTextures);
}

void CorvanelLaserBallsScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
