/*
 * Renders part 6 in one frame. A full-screen ray-march quad is drawn with track-driven lights and
 * two asset pictures, then copied through a depth-of-field pass. A post chain follows and ends in
 * the window. bufferIterator and textureIterator start at 0 and are passed by pointer through
 * every pass, and finishToWindow takes their final values.
 */
#include "scenes/corvanel_filler2_scene.h"

#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/base/ray_march_pass.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/track_choice.h"
#include "scenes/base/tv_ray_march.h"

namespace {
// Only 40 and 22 are sent to the ray-march program by name; 35 and 37 are bound here but not
// referred to elsewhere in this file.
const std::vector<int> texturesToBind{35, 40, 37, 22};
constexpr int testPicture = 40;
constexpr int channelLogo = 22;
}  // namespace

CorvanelFiller2Scene filler2Scene;

void CorvanelFiller2Scene::loadShaders(bool reload) {
    // On reload both programs are deleted before being rebuilt; a program added below must also be
    // added to these deletes, or the old one is leaked.
    if (reload) {
        delete rayMarchShader;
        delete dofCopyShader;
    }
    rayMarchShader = new Shader("./shaders/raymarch_cam.vs", "./shaders/corvanel_zebra.fs", "", true);
    dofCopyShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/new_dof2.fs", "", true);
}

void CorvanelFiller2Scene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelFiller2Scene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    beginTvRayMarch(rayMarchShader);
    sendTrackLightPositions(rayMarchShader, 2);
    rayMarchShader->setFloat("u_light_fade", finiteOrZero(RenderParams.pl1_intensity));
    rayMarchShader->setInt("testbild_text", static_cast<int>(assetTextures[testPicture]));
    rayMarchShader->setInt("mtv_overlay", static_cast<int>(assetTextures[channelLogo]));
    drawRayMarchQuad(screenQuad);
    // bufferIterator is still 0 here, so the copy lands in fbos[0], the picture the first post
    // effect starts from.
    depthOfFieldCopy(dofCopyShader, screenQuad, fbos[bufferIterator], fbos, rtTextures);

    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fisheye, fbos, rtTextures);
    channelLogoWhenShown(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    televisionFrame(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelFiller2Scene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
