#include "scenes/corvanel_creds_pelk.h"

#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{18, 19, 20, 37, 41};
}  // namespace

CorvanelCredsPelk credsPelkScene;

// The scene's programs come with its own picture.
void CorvanelCredsPelk::loadShaders(bool) {}

void CorvanelCredsPelk::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    setDepthOfFieldConstants(0.7f);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelCredsPelk::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    drawPlaceholderPicture(3, fbos, rtTextures);
}

void CorvanelCredsPelk::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
