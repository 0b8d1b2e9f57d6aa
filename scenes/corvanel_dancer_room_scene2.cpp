#include "scenes/corvanel_dancer_room_scene2.h"

#include <algorithm>

#include "render/postprocess/overlay_passes.h"
#include "render/postprocess/post_processing.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/scene_chain.h"
#include "sync/part_selection.h"
#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{30, 31, 29, 32, 37, 28, 8, 33, 34, 11, 28};
constexpr int roomOverlay = 32;
constexpr int mirrorOverlay = 28;
}  // namespace

CorvanelDancerRoomScene2 dancerRoomScene;

void CorvanelDancerRoomScene2::loadShaders(bool reload) {
    if (reload) delete passThroughShader;
    passThroughShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl", "", true);
}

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
    int bufferIterator = 0;
    int textureIterator = 0;
    drawPlaceholderPicture(13, fbos[bufferIterator]);

    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    overlayPass(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures[roomOverlay], 0);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    // The mirror's overlay fades out over the first two seconds.
    const float mirrorOverlayMix = std::max(0.0f, static_cast<float>((2.0 - partTime) * 0.5));
    if (mirrorOverlayMix > 0.0f)
        overlayBlendPass(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures[mirrorOverlay],
                         std::min(mirrorOverlayMix, 1.0f));
    if (renderTargetOverride != 0) {
        // In the same frame part 12 cross-fades into this picture.
        copyPicture(passThroughShader, screenQuad, fbos[renderTargetOverride], rtTextures[textureIterator]);
        glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
        return;
    }
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelDancerRoomScene2::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

std::string CorvanelDancerRoomScene2::objectName1() { return "Vinyl"; }
std::string CorvanelDancerRoomScene2::objectName2() { return "Circles"; }
std::string CorvanelDancerRoomScene2::objectName3() { return "Arrows"; }
std::string CorvanelDancerRoomScene2::objectName4() { return "Dancer"; }

// Its cameras get their start pose with the scene's own picture.
void CorvanelDancerRoomScene2::resetCamera() {}
