#include "scenes/corvanel_dancer_room_scene2.h"

#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{30, 31, 29, 32, 37, 28, 8, 33, 34, 11, 28};
}  // namespace

CorvanelDancerRoomScene2 dancerRoomScene;

// The scene's programs come with its own picture.
void CorvanelDancerRoomScene2::loadShaders(bool) {}

void CorvanelDancerRoomScene2::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    resetCamera();
    setDepthOfFieldConstants(0.7f);
    applyBloom = true;
    applyDof = true;
    applyFxaa = true;
}

void CorvanelDancerRoomScene2::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    drawPlaceholderPicture(13, fbos, rtTextures);
}

void CorvanelDancerRoomScene2::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

std::string CorvanelDancerRoomScene2::objectName1() { return "Vinyl"; }
std::string CorvanelDancerRoomScene2::objectName2() { return "Circles"; }
std::string CorvanelDancerRoomScene2::objectName3() { return "Arrows"; }
std::string CorvanelDancerRoomScene2::objectName4() { return "Dancer"; }

// Its cameras get their start pose with the scene's own picture.
void CorvanelDancerRoomScene2::resetCamera() {}
