/*
 * Draws the title: a ray-marched procedural picture with four image layers, each mixed in by its
 * own track weight, rendered into the scene framebuffer. render copies that picture into fbos[0]
 * and passes it through bloom and FXAA when enabled, then glitch, slice, chroma blur and
 * crossfade, and finally to the window.
 */
#include "scenes/corvanel_title.h"

#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/ray_march_pass.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/track_choice.h"

namespace {
// The four title layers, then the two laser-ball textures that part 1 also binds.
const std::vector<int> texturesToBind{1, 2, 3, 4, 38, 39};
constexpr int fbmImage = 36;
constexpr int groupLogo = 1;
constexpr int presentsLine = 2;
constexpr int titleLayer0 = 3;
constexpr int titleLayer1 = 4;
// Clear colour for the ray march pass.
constexpr glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
}  // namespace

CorvanelTitle titleScene;

// With reload, the four programs built before are deleted first; init calls this with false.
void CorvanelTitle::loadShaders(bool reload) {
    if (reload) {
        delete copyShader;
        delete rayMarchShader;
        delete transitionShader;
        delete radialShader;
    }
    rayMarchShader = new Shader("./shaders/raymarch_cam.vs", "./shaders/corvanel_title_master2.fs", "", true);
    copyShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/none.glsl", "", true);
    transitionShader = new Shader("./shaders/raymarch_cam.vs", "./shaders/corvanel_laser_transition.glsl", "", true);
    radialShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/radial.fs", "", true);
}

// Bloom and FXAA are switched on here and checked each frame in render.
void CorvanelTitle::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelTitle::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    titlePass(assetTextures);
    // The ray-marched picture is copied into fbos[0], where the post chain starts with both
    // iterators at 0.
    copyPicture(copyShader, screenQuad, fbos[bufferIterator], sceneColorTexture);

    if (applyBloom) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    if (applyFxaa) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    // Crossfade runs last, right before the picture reaches the window.
    crossfadeWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

// The procedural picture with the four layers over it, in the order they are mixed in.
void CorvanelTitle::titlePass(const std::vector<GLuint>& assetTextures) {
    // Mix weights as they are: the copy that follows keeps every channel within [0, 1].
    const float groupLogoWeight = finiteOrZero(RenderParams.quillmoth_text);
    const float presentsWeight = finiteOrZero(RenderParams.presents_text);
    const float titleLayer0Weight = finiteOrZero(RenderParams.title_overlay);
    const float titleLayer1Weight = finiteOrZero(RenderParams.logo_overlay);

    // The ray march draws into the scene framebuffer, cleared to black first.
    beginPlainRayMarch(rayMarchShader, sceneFramebuffer, true, black);
    rayMarchShader->setInt("fbmTexture", static_cast<int>(assetTextures[fbmImage]));
    rayMarchShader->setInt("quillmoth_text_logo", static_cast<int>(assetTextures[groupLogo]));
    rayMarchShader->setInt("presents_text_logo", static_cast<int>(assetTextures[presentsLine]));
    rayMarchShader->setInt("corvanel_title0", static_cast<int>(assetTextures[titleLayer0]));
    rayMarchShader->setInt("corvanel_title1", static_cast<int>(assetTextures[titleLayer1]));
    rayMarchShader->setFloat("title_overlay", titleLayer0Weight);
    rayMarchShader->setFloat("logo_overlay", titleLayer1Weight);
    rayMarchShader->setFloat("quillmoth_text", groupLogoWeight);
    rayMarchShader->setFloat("presents_text", presentsWeight);
    // The mouse position goes to the shader as iMouse.
    rayMarchShader->setVec2("iMouse", RenderParams.mouse);
    drawRayMarchQuad(screenQuad);
}

void CorvanelTitle::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
