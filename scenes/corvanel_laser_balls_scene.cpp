#include "scenes/corvanel_laser_balls_scene.h"

#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/ray_march_pass.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/track_choice.h"

namespace {
// The balls overlay, the wheel, and a background image the scene does not sample.
const std::vector<int> texturesToBind{38, 39, 33};
constexpr int ballsOverlay = 38;
constexpr int ballsWheel = 39;
constexpr int crossfadeTarget = 18;
// The balls program has room for this many.
constexpr float mostBalls = 12.0f;
constexpr glm::vec4 grey(0.1f, 0.1f, 0.1f, 1.0f);
const glm::vec3 cameraPosition(0.8246f, 0.257809f, -1.09031f);
}  // namespace

CorvanelLaserBallsScene laserBallsScene;

void CorvanelLaserBallsScene::loadShaders(bool reload) {
    if (reload) {
        delete radialShader;
        delete rayMarchShader;
        delete passThroughShader;
    }
    rayMarchShader = new Shader("./shaders/raymarch_cam.vs", "./shaders/corvanel_meta.glsl", "", true);
    radialShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/radial.fs", "", true);
    passThroughShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl", "", true);
}

void CorvanelLaserBallsScene::init(int) {
    BaseDemoScreen::init(0);
    // Its look-at point stays at the origin.
    quatCamera.position = cameraPosition;
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelLaserBallsScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    ballsPass(assetTextures);
    // Cleared with the balls pass's grey; later clears that set no colour get orange.
    copyPicture(radialShader, screenQuad, fbos[bufferIterator], sceneColorTexture);
    setClearColour(passClearColour);

    if (applyBloom) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    if (applyFxaa) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    RenderParams.u_grain = 0.0f;
    if (renderTargetOverride == 0)
        renderFinalOutput(bufferIterator, textureIterator, fbos, rtTextures, 0);
    else  // part 0 cross-fades into this picture in the same frame
        copyPicture(passThroughShader, screenQuad, fbos[crossfadeTarget], rtTextures[textureIterator]);
}

void CorvanelLaserBallsScene::ballsPass(const std::vector<GLuint>& assetTextures) {
    // The balls program's loop would run past its twelve balls.
    const float ballCount = trackWithin(RenderParams.intro_num_balls, mostBalls);
    // Any value but 0 hides the balls and mixes into the wheel as it is.
    const float wheelsBlend = finiteOrZero(RenderParams.wheels_blend);

    beginCameraRayMarch(rayMarchShader, quaternionCamera(quatCamera), grey);
    rayMarchShader->setVec3("u_obj_ofs", object1Position);
    rayMarchShader->setInt("balls_overlay", static_cast<int>(assetTextures[ballsOverlay]));
    rayMarchShader->setInt("balls_wheel", static_cast<int>(assetTextures[ballsWheel]));
    rayMarchShader->setFloat("wheels_blend", wheelsBlend);
    rayMarchShader->setFloat("intro_num_balls", ballCount);
    drawRayMarchQuad(screenQuad);
}

void CorvanelLaserBallsScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

void CorvanelLaserBallsScene::hotReload() {
    BaseDemoScreen::hotReload();
    loadShaders(true);
    reloadPostProcessShaders();
}
