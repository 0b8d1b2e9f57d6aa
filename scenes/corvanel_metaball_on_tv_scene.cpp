/*
 * Draws one frame of a ray-marched room of metaballs and carries it through a chain of screen
 * passes to the window. render first fills the ray-march program with the television-room uniforms
 * and draws one screen quad with it. It then copies that picture with depth of field into fbos[0].
 * Each later pass reads the current picture and writes the next, and bufferIterator and
 * textureIterator track where the latest one is. init must run before render, since it is where
 * both programs are first made.
 */
#include "scenes/corvanel_metaball_on_tv_scene.h"

#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/base/ray_march_pass.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/track_choice.h"
#include "scenes/base/tv_ray_march.h"

namespace {
const std::vector<int> texturesToBind{35, 40, 37};
}  // namespace

CorvanelMetaballOnTvScene metaballOnTvScene;

void CorvanelMetaballOnTvScene::loadShaders(bool reload) {
    if (reload) {
        delete rayMarchShader;
        delete dofCopyShader;
    }
    rayMarchShader = new Shader("./shaders/raymarch_cam.vs", "./shaders/corvanel_meta_on_tv.glsl", "", true);
    dofCopyShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/new_dof2.fs", "", true);
}

void CorvanelMetaballOnTvScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelMetaballOnTvScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    beginTvRayMarch(rayMarchShader);
    sendTvRoomUniforms(rayMarchShader, *this, assetTextures);
    // The emissive level is the pl4_intensity track after finiteOrZero.
    rayMarchShader->setFloat("u_emissive_level", finiteOrZero(RenderParams.pl4_intensity));
    drawRayMarchQuad(screenQuad);
    depthOfFieldCopy(dofCopyShader, screenQuad, fbos[bufferIterator], fbos, rtTextures);

    // Fisheye, the channel logo, the glitch and the slicer come before bloom and FXAA, so those
    // two glow and smooth over the distortion; the television frame comes after them and before
    // the chroma blur.
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fisheye, fbos, rtTextures);
    channelLogoWhenShown(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    if (applyBloom) bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    if (applyFxaa) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    televisionFrame(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelMetaballOnTvScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
