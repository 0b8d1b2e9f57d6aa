#include "scenes/corvanel_laser_balls_scene.h"

#include "render/postprocess/post_processing.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/scene_chain.h"
#include "scenes/placeholder_picture.h"

namespace {
const std::vector<int> texturesToBind{38, 39, 33};
constexpr int crossfadeTarget = 18;
}  // namespace

CorvanelLaserBallsScene laserBallsScene;

void CorvanelLaserBallsScene::loadShaders(bool reload) {
    if (reload) delete passThroughShader;
    passThroughShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl", "", true);
}

void CorvanelLaserBallsScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelLaserBallsScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;
    drawPlaceholderPicture(1, fbos[bufferIterator]);

    if (applyBloom) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    if (applyFxaa) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    if (renderTargetOverride == 0) {
        finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
        return;
    }
    // Part 0 cross-fades into this picture in the same frame.
    glEnable(GL_DEPTH_TEST);
    copyPicture(passThroughShader, screenQuad, fbos[crossfadeTarget], rtTextures[textureIterator]);
}

void CorvanelLaserBallsScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

void CorvanelLaserBallsScene::hotReload() {
    BaseDemoScreen::hotReload();
    loadShaders(true);
    reloadPostProcessShaders();
}
