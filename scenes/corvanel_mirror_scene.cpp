/*
 * Renders the mirror part. A full-screen background program fills target 1, and the nine text
 * meshes are drawn over that backdrop with the scene's own projection. The result is composited
 * with depth of field, and runChain then carries it through the overlays and effects to the
 * window. fillTextSpin recomputes every text's spin from the music time, and it must run before
 * drawTexts in the same frame, because drawTexts indexes textSpin by text. init must run before
 * the first frame to make the programs, fetch the mirror model and build the projection.
 */
#include "scenes/corvanel_mirror_scene.h"

#include <array>
#include <optional>

#include "audio/music.h"
#include "render/model_registry.h"
#include "render/postprocess/overlay_passes.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/scene_lights.h"
#include "scenes/base/scene_pass.h"
#include "scenes/base/track_choice.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{30, 31, 29, 32, 37, 28, 9, 16, 17, 19};
constexpr int mirrorFrame = 28;
constexpr int backgroundTarget = 1;
constexpr glm::vec4 backdropClearColour{0.1f, 0.1f, 0.1f, 1.0f};
constexpr float fieldOfView = 45.0f;

// Each text turns by music time x its factor x 1.5 degrees about all three axes. The list has two
// factors more than there are texts; those two spins are made and not drawn with.
constexpr std::array<double, 11> spinFactors{12.0, 14.2, 13.1, 11.8, 10.5, 15.5, 11.0, 13.5, 14.0, 16.0, 12.5};
// At music time 10 seconds the first text, factor 12, has turned 10 x 12 x 1.5 = 180 degrees about
// each axis beyond its base rotation.
constexpr double spinRate = 1.5;

// One text mesh: its name in the mirror model, its place, and its starting rotation.
struct MirrorText {
    const char* mesh;
    glm::vec3 position;
    glm::vec3 baseRotation;  // degrees about X, Y, Z
};
// In draw order; a text's index is its "mesh_id" and its entry of textSpin.
constexpr std::array<MirrorText, 9> texts{{
    {"Text01", {-2.05f, 0.0f, 0.9f}, {74.899f, -186.04f, -65.235f}},
    {"Text02", {-4.2f, 0.0f, 0.0f}, {84.564f, -31.409f, -142.55f}},
    {"Text03", {-2.819f, 0.0f, -2.7f}, {-94.228f, 0.0f, 26.577f}},
    {"Text04", {-1.2f, 0.0f, -3.356f}, {12.081f, -74.899f, -12.081f}},
    {"Text05", {-5.9f, -0.134f, -0.25f}, {84.564f, 181.208f, 171.544f}},
    {"Text06", {-5.2f, 0.0f, -2.55f}, {166.711f, 147.383f, 113.557f}},
    {"Text07", {-7.114f, -0.671f, -0.134f}, {258.523f, 2.416f, -41.074f}},
    {"Text08", {-0.94f, -0.94f, -1.4f}, {84.564f, -12.081f, 70.067f}},
    {"Text09", {-3.356f, -0.94f, -0.403f}, {-84.564f, 7.248f, 0.0f}},
}};
}  // namespace

CorvanelMirrorScene mirrorScene;

void CorvanelMirrorScene::loadShaders(bool reload) {
    if (reload) {
        delete modelShader;
        delete passThroughShader;
        delete dofShader;
        delete backgroundShader;
        delete crashShader;
        delete quadShader;
    }
    modelShader = new Shader("./shaders/modelload_vtx.glsl", "./shaders/mirror_fs.glsl", "", true);
    passThroughShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl", "", true);
    dofShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/screenquad4_dof_fs.glsl", "", true);
    backgroundShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/corvanel_mirror.fs", "", true);
    crashShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/crash.glsl", "", true);
    quadShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/screenquad_fs.glsl", "", true);
}

void CorvanelMirrorScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    mirrorModel = getModel("mirror");
    applyBloom = true;
    applyFxaa = true;
    applyDof = true;
    setDepthOfFieldConstants(0.7f);
    object1Scale = glm::vec3(1.0f);
    setStandardLights(*this);
    screenQuad.initFullscreen();
    // Built once at init and reused on every frame.
    projectionMatrix = meshProjection(fieldOfView);
}

void CorvanelMirrorScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    const MeshFrame trackFrame = beginMeshFrame(*this);
    // Only the view and the point lights come from the track frame; its projection is replaced by
    // the one made at init.
    const MeshFrame frame{projectionMatrix, trackFrame.view, trackFrame.pointLightPositions};
    bindTextures(assetTextures);

    beginBackgroundPass(backgroundShader, fbos[backgroundTarget]);
    // Set as the show sets it; the program does not sample it.
    backgroundShader->setInt("mirror_bg", static_cast<int>(assetTextures[mirrorFrame]));
    drawFullScreenQuad(screenQuad);
    fillTextSpin();
    // The main pass takes rtTextures[1], filled just above, as its backdrop.
    beginMainPass(quadShader, screenQuad, rtTextures[backgroundTarget], backdropClearColour);
    drawTexts(frame);
    copySceneDepth(DepthCopy::EveryFrame, applyDof);
    compositeScene({dofShader, passThroughShader}, screenQuad, applyDof, fbos, rtTextures);
    runChain(fbos, rtTextures, assetTextures);
}

void CorvanelMirrorScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

// The spin follows the music time, so it does not restart with the part.
void CorvanelMirrorScene::fillTextSpin() {
    // Cleared first, so the vector holds exactly one entry per factor, eleven, instead of growing
    // on each frame.
    textSpin.clear();
    for (double factor : spinFactors) textSpin.emplace_back(static_cast<float>(musicTime * factor * spinRate));
}

// Back faces culled; culling stays on after the part.
void CorvanelMirrorScene::drawTexts(const MeshFrame& frame) {
    // Texts 0 to 3 use object1Scale to object4Scale; texts 4 to 8 all share object4Scale.
    const std::array<glm::vec3, texts.size()> scales{object1Scale, object2Scale, object3Scale, object4Scale, object4Scale,
                                                     object4Scale, object4Scale, object4Scale, object4Scale};
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    useModelShader(*this, modelShader, frame);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        modelShader->setInt("mesh_id", static_cast<int>(i));
        // The spin is added to the base rotation on all three axes, so at a spin of 180, Text03
        // gets (85.772, 180, 206.577) degrees.
        modelShader->setMat4("model", placementMatrix({texts[i].position, texts[i].baseRotation + textSpin[i], scales[i]}));
        drawNamedMesh(mirrorModel, texts[i].mesh, modelShader);
    }
}

// Mirror, shattered glass, the chosen text image and the mirror frame over the picture, then the
// usual effects and the cross-fade into part 13.
void CorvanelMirrorScene::runChain(const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
                                   const std::vector<GLuint>& assetTextures) {
    // An index outside the asset list blends nothing.
    const std::optional<int> overlay =
        trackChoice(RenderParams.mirror_overlay_idx, static_cast<int>(assetTextures.size()));
    // The weight is read even when no overlay is chosen; it matters only when overlayBlendPass
    // runs.
    const float overlayMix = trackWeight(RenderParams.mirror_alpha);

    int bufferIterator = 0;
    int textureIterator = 0;
    // The mirror runs first, so the shattered glass, the overlays and the frame are laid over the
    // mirrored picture and are not mirrored themselves.
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Mirror, fbos, rtTextures);
    shatteredGlassPass(crashShader, screenQuad, &bufferIterator, &textureIterator, fbos, rtTextures);
    if (overlay)
        overlayBlendPass(&bufferIterator, &textureIterator, fbos, rtTextures,
                         assetTextures[static_cast<std::size_t>(*overlay)], overlayMix);
    overlayPass(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures[mirrorFrame], 0);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    // The cross-fade comes after every effect above, so this part's picture is fully processed
    // before it is blended.
    crossfadeWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}
