/*
 * Renders one ray-marched dot pattern and copies the scene colour texture into fbos[0]. A chain of
 * post effects follows, and the picture ends either in the window or in the override target.
 * render drives the chain: bufferIterator and textureIterator are passed by pointer to each pass,
 * and finish takes their final values to pick the last texture. init must run before render so the
 * programs exist.
 */
#include "scenes/unused/dot_matrix_test_scene.h"

#include "render/postprocess/overlay_passes.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/dot_matrix_pattern.h"
#include "scenes/base/scene_chain.h"
#include "sync/sync_tracks.h"

namespace {
// Asset indices handed to bindTextureList by bindTextures, in this order.
const std::vector<int> texturesToBind{36, 35, 37, 11, 5, 6, 7, 42, 0};
constexpr int splatterImage = 33;
constexpr int fbmImage = 36;
constexpr int speakerTexts = 0;
// How many light positions the ray-march program receives, whether from the sync tracks or from
// the scene's own array.
constexpr int patternTrackLights = 3;
constexpr glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
// Set by the scene, read by nothing.
const glm::vec3 quaternionCameraPosition(5.63911f, 8.13343f, 7.54221f);
}  // namespace

void DotMatrixTestScene::loadShaders(bool reload) {
    // On reload all eight programs are deleted before new ones replace the pointers. init passes
    // false because nothing has been built yet.
    if (reload) {
        for (Shader* shader : {rayMarchShader, compositeShader, dotMatrixShader, dotMatrixPostShader, crashShader,
                               skullShader, disintegrationShader, passThroughShader})
            delete shader;
    }
    const char* quadVertex = "./shaders/screenquad_vtx.glsl";
    // Only the ray-march program has its own vertex stage; every other program shares the
    // screen-quad vertex stage.
    rayMarchShader = new Shader("./shaders/raymarch_cam.vs", "./shaders/corvanel_dotmatrix_last.glsl", "", true);
    compositeShader = new Shader(quadVertex, "./shaders/postprocessors/none.glsl", "", true);
    dotMatrixShader = new Shader(quadVertex, "./shaders/postprocessors/dotmatrix.glsl", "", true);
    dotMatrixPostShader = new Shader(quadVertex, "./shaders/postprocessors/dotmatrix_pp.glsl", "", true);
    crashShader = new Shader(quadVertex, "./shaders/postprocessors/crash.glsl", "", true);
    skullShader = new Shader(quadVertex, "./shaders/corvanel_skull.fs", "", true);
    disintegrationShader = new Shader(quadVertex, "./shaders/postprocessors/disintegration.glsl", "", true);
    passThroughShader = new Shader(quadVertex, "./shaders/none3.fs", "", true);
}

void DotMatrixTestScene::init(int) {
    // Base init runs first, so the camera position and shaders set afterwards are not overwritten.
    // The bloom and FXAA flags turned on below are read by render on every frame.
    BaseDemoScreen::init(0);
    quatCamera.position = quaternionCameraPosition;
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void DotMatrixTestScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    // Both indices start at 0, so the pattern copy lands in fbos[0].
    int bufferIterator = 0;
    int textureIterator = 0;

    drawPattern(assetTextures);
    copyPicture(compositeShader, screenQuad, fbos[static_cast<std::size_t>(bufferIterator)], sceneColorTexture);

    // Glitch and fisheye always run. Bloom and FXAA depend on the flags. The overlay draws
    // assetTextures[0], the speaker texts.
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fisheye, fbos, rtTextures);
    if (applyBloom) bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    if (applyFxaa) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    overlayPass(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures[speakerTexts], 0);
    finish(bufferIterator, textureIterator, fbos, rtTextures);
}

RayMarchCamera DotMatrixTestScene::patternCamera() const {
    // While sync runs, the tracked camera drives the view; otherwise the fixed default position
    // and rotation are used.
    if (syncActive) return trackCamera();
    return {cameraView(defaultCameraPosition, defaultCameraRotation), defaultCameraPosition};
}

void DotMatrixTestScene::drawPattern(const std::vector<GLuint>& assetTextures) {
    beginCameraRayMarch(rayMarchShader, patternCamera(), black);
    sendDotMatrixPatternUniforms(rayMarchShader, *this, assetTextures);
    // Three positions either way, so pointLightPosition must hold at least three entries for the
    // first(3) span to be valid.
    if (syncActive)
        sendTrackLightPositions(rayMarchShader, patternTrackLights);
    else
        sendLightPositions(rayMarchShader, std::span(pointLightPosition).first(patternTrackLights));
    // Neither image is in the scene's own list.
    setSampler(rayMarchShader, "splatter_tex", assetTextures[splatterImage]);
    // Both images index assetTextures directly, so the list must have more than 36 entries.
    setSampler(rayMarchShader, "fbmTexture", assetTextures[fbmImage]);
    drawRayMarchQuad(screenQuad);
}

// The window, or during a pre-render the override target: this scene honours it.
void DotMatrixTestScene::finish(int bufferIterator, int textureIterator, const std::vector<GLuint>& fbos,
                                const std::vector<GLuint>& rtTextures) {
    // Grain is zeroed in the shared render parameters before either ending.
    RenderParams.u_grain = 0.0f;
    // An override of 0 means the chain goes to the window. Any other value copies the last texture
    // into fbos[override] and resets the clear colour to passClearColour.
    if (renderTargetOverride == 0) {
        renderFinalOutput(bufferIterator, textureIterator, fbos, rtTextures, 0);
        return;
    }
    copyPicture(passThroughShader, screenQuad, fbos[static_cast<std::size_t>(renderTargetOverride)],
                rtTextures[static_cast<std::size_t>(textureIterator)]);
    setClearColour(passClearColour);
}

void DotMatrixTestScene::bindTextures(std::vector<GLuint> assetTextures) {
    bindTextureList(texturesToBind, assetTextures);
}
