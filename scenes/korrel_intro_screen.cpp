/*
 * Renders part 16. A plain ray-march pass draws into the scene framebuffer with the intro image as
 * input, and a pass-through copy moves the result into fbos[0]. Bloom and FXAA run when their
 * flags are on, which init turns on. Glitch, chroma blur and an optional cross-fade follow before
 * finishToWindow.
 */
#include "scenes/korrel_intro_screen.h"

#include "render/postprocess/post_processing.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/ray_march_pass.h"
#include "scenes/base/scene_chain.h"

namespace {
// Only the intro image is bound for this part.
const std::vector<int> texturesToBind{62};
constexpr int introImage = 62;
constexpr glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
}  // namespace

KorrelIntroScreen korrelIntroScreen;

void KorrelIntroScreen::loadShaders(bool reload) {
    if (reload) {
        delete rayMarchShader;
        delete passThroughShader;
    }
    rayMarchShader = new Shader("./shaders/raymarch_cam.vs", "./shaders/korrel_intro.glsl", "", true);
    passThroughShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl", "", true);
}

void KorrelIntroScreen::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void KorrelIntroScreen::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    beginPlainRayMarch(rayMarchShader, sceneFramebuffer, true, black);
    // Both sampler uniforms receive the same asset, index 62, so the program reads one image under
    // two names.
    rayMarchShader->setInt("corvanel_title1", static_cast<int>(assetTextures[introImage]));
    rayMarchShader->setInt("korrel_logo", static_cast<int>(assetTextures[introImage]));
    drawRayMarchQuad(screenQuad);

    // bufferIterator is still 0, so the copy lands in fbos[0], where the post chain starts.
    copyPicture(passThroughShader, screenQuad, fbos[bufferIterator], sceneColorTexture);

    if (applyBloom) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    if (applyFxaa) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    crossfadeWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void KorrelIntroScreen::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
