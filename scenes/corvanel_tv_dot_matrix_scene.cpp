/*
 * Renders part 8 each frame. A ray-march program draws the beat pattern into the scene target, and
 * a copy moves it into fbos[0]. Four screen passes then rework the picture: dot matrix, television
 * screen, overlay text and shattered glass. The post effects follow. The buffer and texture
 * iterators start at 0 in render and are handed by pointer through every later step, so each step
 * starts from the positions the previous one left, and finishToWindow takes the final values. init
 * must run before render, because every pass uses the shader pointers that loadShaders sets.
 */
#include "scenes/corvanel_tv_dot_matrix_scene.h"

#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/dot_matrix_pattern.h"
#include "scenes/base/ray_march_pass.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/scene_pass.h"
#include "scenes/base/track_choice.h"

namespace {
// Asset indices bound at the start of every render; besides the five named below, it binds 35, 37
// and 11, which this file never names.
const std::vector<int> texturesToBind{35, 37, 11, 5, 6, 7, 42, 65};
constexpr int skullOverlay = 5;
constexpr int demoImage = 6;
constexpr int skullWing = 7;
constexpr int graffitiBackdrop = 42;
constexpr int overlayTexts = 65;
constexpr int patternLights = 3;
// Opaque clear colour for the ray-march pass, so pixels the pattern leaves untouched come out
// black.
constexpr glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
}  // namespace

CorvanelTVDotMatrixScene tvDotMatrixScene;

void CorvanelTVDotMatrixScene::loadShaders(bool reload) {
    // With reload, the seven programs from the previous load are deleted before new ones replace
    // the pointers; init passes false, so nothing is deleted while the pointers are still null.
    if (reload) {
        for (Shader* shader : {rayMarchShader, copyShader, dotMatrixShader, tvScreenShader, crashShader,
                               skullPictureShader, overlayTextShader})
            delete shader;
    }
    // One vertex program shared by the six screen-quad programs; only the ray-march program has
    // its own camera vertex stage.
    const char* quadVertex = "./shaders/screenquad_vtx.glsl";
    rayMarchShader = new Shader("./shaders/raymarch_cam.vs", "./shaders/corvanel_dotmatrix.glsl", "", true);
    copyShader = new Shader(quadVertex, "./shaders/postprocessors/none.glsl", "", true);
    dotMatrixShader = new Shader(quadVertex, "./shaders/postprocessors/dotmatrix.glsl", "", true);
    tvScreenShader = new Shader(quadVertex, "./shaders/postprocessors/dotmatrix_pp.glsl", "", true);
    crashShader = new Shader(quadVertex, "./shaders/postprocessors/crash.glsl", "", true);
    skullPictureShader = new Shader(quadVertex, "./shaders/corvanel_skull.fs", "", true);
    overlayTextShader = new Shader(quadVertex, "./shaders/dotmatrix_overlay.glsl", "", true);
}

void CorvanelTVDotMatrixScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void CorvanelTVDotMatrixScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                      std::vector<GLuint> assetTextures) {
    // Bound first, so the asset textures are in place before any pass below samples them.
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    drawPattern(assetTextures);
    // bufferIterator is still 0 here, so the pattern lands in fbos[0], and the screen passes start
    // from that copy.
    copyPicture(copyShader, screenQuad, fbos[static_cast<std::size_t>(bufferIterator)], sceneColorTexture);
    drawScreenPasses(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);

    // Order matters: passes after the fisheye do not get its bend, so the logo step and the
    // television frame are not bent by it. Glitch, bloom and FXAA act on the logo as well.
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fisheye, fbos, rtTextures);
    channelLogoWhenShown(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    televisionFrame(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

// The beat pattern, through the camera form of the ray-march pass; the program draws in 2D and
// samples neither the test-card text nor the camera's textures.
void CorvanelTVDotMatrixScene::drawPattern(const std::vector<GLuint>& assetTextures) {
    beginCameraRayMarch(rayMarchShader, trackCamera(), black);
    // Uniforms and lights are sent between the begin call and the quad draw, so they apply to this
    // frame's pattern.
    sendDotMatrixPatternUniforms(rayMarchShader, *this, assetTextures);
    sendTrackLightPositions(rayMarchShader, patternLights);
    drawRayMarchQuad(screenQuad);
}

// Dot matrix, screen, text and glass: from the copy in target 0 back into target 0.
void CorvanelTVDotMatrixScene::drawScreenPasses(int* bufferIterator, int* textureIterator,
                                                const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
                                                const std::vector<GLuint>& assetTextures) {
    // Read once per frame before the passes; the lambdas below use them by reference, so they must
    // stay alive across each scenePass call.
    const float noiseAmount = trackWeight(RenderParams.pl2_intensity);
    const float textBand1 = trackWeight(RenderParams.dotmatrix_a1);
    const float textBand2 = trackWeight(RenderParams.dotmatrix_a2);
    const float textBand3 = trackWeight(RenderParams.dotmatrix_a3);

    // The dot-matrix pass needs no extra uniforms; it only reads the previous picture through the
    // iterators.
    scenePass(dotMatrixShader, screenQuad, bufferIterator, textureIterator, fbos, rtTextures);
    // The screen pass mixes the graffiti backdrop and three picture textures into the dot matrix,
    // with noise set by the pl2_intensity track.
    scenePass(tvScreenShader, screenQuad, bufferIterator, textureIterator, fbos, rtTextures, [&](Shader* program) {
        setSampler(program, "grafitti_bg", assetTextures[graffitiBackdrop]);
        setSampler(program, "texChannel0", assetTextures[skullOverlay]);
        setSampler(program, "texChannel1", assetTextures[demoImage]);
        setSampler(program, "texChannel2", assetTextures[skullWing]);
        program->setFloat("noise_amount", noiseAmount);
    });
    // Each of the three text bands in the overlay texture is weighted by its own dotmatrix track.
    scenePass(overlayTextShader, screenQuad, bufferIterator, textureIterator, fbos, rtTextures, [&](Shader* program) {
        setSampler(program, "overlay_texts", assetTextures[overlayTexts]);
        program->setFloat("u_a1", textBand1);
        program->setFloat("u_a2", textBand2);
        program->setFloat("u_a3", textBand3);
    });
    // Shattered glass comes last, so it cracks the finished screen with its text.
    shatteredGlassPass(crashShader, screenQuad, bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelTVDotMatrixScene::bindTextures(std::vector<GLuint> assetTextures) {
    bindTextureList(texturesToBind, assetTextures);
}
