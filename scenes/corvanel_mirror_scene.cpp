#include "scenes/corvanel_mirror_scene.h"

#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{30, 31, 29, 32, 37, 28, 9, 16, 17, 19};
}  // namespace

CorvanelMirrorScene mirrorScene;

// The scene's programs come with its own picture.
void CorvanelMirrorScene::loadShaders(bool) {}

void CorvanelMirrorScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    setDepthOfFieldConstants(0.7f);
    applyBloom = true;
    applyDof = true;
    applyFxaa = true;
}

void CorvanelMirrorScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    drawPlaceholderPicture(12, fbos, rtTextures);
}

void CorvanelMirrorScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
