#include "scenes/corvanel_spraycan_scene.h"

#include "render/postprocess/post_processing.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/scene_chain.h"
#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{11, 8, 33, 34, 6};
constexpr int precalcTarget = 18;
}  // namespace

CorvanelSpraycanScene spraycanScene;

void CorvanelSpraycanScene::loadShaders(bool reload) {
    if (reload) delete passThroughShader;
    passThroughShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl", "", true);
}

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
    int bufferIterator = 0;
    int textureIterator = 0;
    drawPlaceholderPicture(14, fbos[bufferIterator]);

    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    if (renderTargetOverride == 0) {
        finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
        return;
    }
    // The precalculated frame that part 15 shows on some of its screens.
    copyPicture(passThroughShader, screenQuad, fbos[precalcTarget], rtTextures[textureIterator]);
}

void CorvanelSpraycanScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
