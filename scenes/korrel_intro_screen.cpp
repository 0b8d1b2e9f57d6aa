#include "scenes/korrel_intro_screen.h"

#include "scenes/placeholder_picture.h"

namespace {
const std::vector<int> texturesToBind{62};
}  // namespace

KorrelIntroScreen korrelIntroScreen;

// The scene's programs come with its own picture.
void KorrelIntroScreen::loadShaders(bool) {}

void KorrelIntroScreen::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void KorrelIntroScreen::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    drawPlaceholderPicture(16, fbos, rtTextures);
}

void KorrelIntroScreen::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
