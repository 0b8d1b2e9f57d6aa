/*
 * Draws a spray can and a helix of smaller cans over a painted background, then runs the post
 * chain and an overlay pass. init builds the helix's random turns and sizes once; each frame
 * drawHelix rescales the base points by a track and spins every can by part time. render has two
 * modes: a live frame that ends in the window, or, when renderTargetOverride is set, a frame
 * without cans, glitch or chroma blur that is copied into fbos[18]. drawSpraycan sets the program
 * state that drawHelix reuses, so the helix must be drawn right after it.
 */
#include "scenes/corvanel_spraycan_scene.h"

#include <cmath>

#include "render/demo_helper.h"
#include "render/model.h"
#include "render/model_registry.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/painted_background.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/scene_lights.h"
#include "scenes/base/scene_pass.h"
#include "scenes/base/track_choice.h"
#include "scenes/scene_constants.h"
#include "sync/part_selection.h"

namespace {
const std::vector<int> texturesToBind{11, 8, 33, 34, 6};
constexpr int overlayImage = 6;
constexpr int backgroundTarget = 1;
// Index into fbos of the precalculated frame's destination.
constexpr int precalcTarget = 18;
constexpr glm::vec4 backdropClearColour{0.1f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec3 cameraPosition{0.745368f, 0.190495f, -4.20737f};

// The helix: 5 radians between neighbours (not degrees), 0.4 up, around the Y axis.
constexpr double helixRadius = 8.0;
// Neighbours are 5 radians apart: point 1 sits near (2.27, y, -7.67) when the radius is 8.
constexpr double helixStepRadians = 5.0;
constexpr double helixRise = 0.4;
// The cans join at this part time and spin 24 degrees a second, each 4.5 degrees ahead of the last.
constexpr double helixStart = 3.7;
constexpr double spinPerSecond = 24.0;
// Example: at partTime 10, point 3 spins 240 + 13.5 degrees plus spraycan_rot_acc and its own
// helixAngle.
constexpr double spinPerPoint = 4.5;

// The overlay's zoom and shake are held within these; see "demo_overlay.glsl".
constexpr float mostZoom = 8.0f;
constexpr float mostShake = 1.0f;
}  // namespace

CorvanelSpraycanScene spraycanScene;

// With reload, the six programs built before are deleted first; init calls this with false.
void CorvanelSpraycanScene::loadShaders(bool reload) {
    if (reload) {
        delete defaultShader;
        delete passThroughShader;
        delete dofShader;
        delete backgroundShader;
        delete overlayShader;
        delete quadShader;
    }
    defaultShader = new Shader("./shaders/modelload_vtx.glsl", "./shaders/corvanel_default_fs.glsl", "", true);
    passThroughShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl", "", true);
    dofShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/screenquad4_dof_fs.glsl", "", true);
    backgroundShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/corvanel_spraycan.fs", "", true);
    overlayShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/demo_overlay.glsl", "", true);
    quadShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/screenquad_fs.glsl", "", true);
}

// makeHelix runs last and draws its random values once, so the helix keeps the same shape for the
// whole part.
void CorvanelSpraycanScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    spraycanModel = getModel("spraycan");
    applyBloom = true;
    applyFxaa = true;
    applyDof = true;
    setDepthOfFieldConstants(1.023f);
    setFocusAndBloomStartValues();
    object1Position = glm::vec3(0.0f);
    object1Scale = glm::vec3(1.0f);
    object1Rotation = glm::vec3(0.0f);
    setLightValues();
    screenQuad.initFullscreen();
    quatCamera.setPosition(cameraPosition);
    makeHelix();
}

void CorvanelSpraycanScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    // The quaternion camera is not updated: it only gives the eye for the lights.
    const MeshFrame frame{meshProjection(usableFieldOfView(RenderParams.global_fov)), trackView(), pointLightPosition};
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;
    // Any nonzero override selects the precalculation mode.
    const bool precalculating = renderTargetOverride != 0;

    renderBackground(fbos, rtTextures, assetTextures, backgroundTarget);
    // The main pass starts from the painted background in rtTextures[1].
    beginMainPass(quadShader, screenQuad, rtTextures[backgroundTarget], backdropClearColour);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    if (!precalculating) {
        drawSpraycan(frame);
        // Helix cans appear only from helixStart, 3.7 s, onward.
        if (static_cast<double>(partTime) >= helixStart) drawHelix();
    }
    glDisable(GL_CULL_FACE);
    copySceneDepth(DepthCopy::EveryFrame, applyDof);
    compositeScene({dofShader, passThroughShader}, screenQuad, applyDof, fbos, rtTextures);

    // Bloom and FXAA run in both modes; glitch and chroma blur only live.
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    if (!precalculating) {
        applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
        applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    }
    drawOverlay(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    // A live frame ends in the window; a precalculated frame never reaches it.
    if (!precalculating) {
        finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
        return;
    }
    // The precalculated frame, copied with the overlay pass's black clear colour still in force.
    RenderParams.u_grain = 0.0f;
    // The last picture of the chain, at textureIterator, is copied into fbos[18].
    copyPicture(passThroughShader, screenQuad, fbos[precalcTarget], rtTextures[static_cast<std::size_t>(textureIterator)]);
}

void CorvanelSpraycanScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

// Recomputed from helixBase on each call, so repeated scales never compound; a scale of 0 puts
// every point at the origin.
void CorvanelSpraycanScene::scaleHelixPoints() {
    const float scale = RenderParams.spraycan_scale;
    helixPoints.resize(helixBase.size());
    for (std::size_t i = 0; i < helixBase.size(); ++i) helixPoints[i] = helixBase[i] * scale;
}

void CorvanelSpraycanScene::renderBackground(std::vector<GLuint> fbos, std::vector<GLuint>, std::vector<GLuint> assetTextures,
                                             int target) {
    // A negative target or one past the end of fbos returns before anything is drawn.
    if (target < 0 || static_cast<std::size_t>(target) >= fbos.size()) return;
    drawPaintedBackground(backgroundShader, screenQuad, fbos[static_cast<std::size_t>(target)], assetTextures);
}

void CorvanelSpraycanScene::setLightValues() {
    setStandardLights(*this);
    dirLightSpecular = glm::vec3(0.9f);
    dirLightDiffuse = glm::vec3(0.71484375f);
}

// Nine draws per point, in this order: the turn (x, y, z), its offset (x, y, z), the spin offset
// and the size.
void CorvanelSpraycanScene::makeHelix() {
    // Clears all five lists so that a repeat call rebuilds 200 entries, not 400.
    helixBase.clear();
    helixRotation.clear();
    helixRotationOffset.clear();
    helixScale.clear();
    helixAngle.clear();
    for (int i = 0; i < helixCount; ++i) {
        const double angle = helixStepRadians * i;
        // Height is (i - 100) x 0.4, so the points run from -40 at i = 0 up to 39.6 at i = 199.
        helixBase.emplace_back(std::cos(angle) * helixRadius, (i - helixCount / 2) * helixRise, std::sin(angle) * helixRadius);
        const double turnX = randomDouble(0.0, 359.0), turnY = randomDouble(0.0, 359.0), turnZ = randomDouble(0.0, 359.0);
        helixRotation.emplace_back(turnX, turnY, turnZ);
        const double offsetX = randomDouble(-32.0, 32.0), offsetY = randomDouble(-32.0, 32.0),
                     offsetZ = randomDouble(-32.0, 32.0);
        helixRotationOffset.emplace_back(offsetX, offsetY, offsetZ);
        helixAngle.push_back(randomDouble(0.0, 359.0));
        // The can size, 0.55 plus up to 0.25 times the random draw.
        helixScale.push_back(0.55 + 0.25 * randomDouble(0.0, 1.0));
    }
    // helixPoints starts unscaled until the first scaleHelixPoints call.
    helixPoints = helixBase;
}

// The can stands at object 1's place, turned by the three tracks; the helix cans use the same
// program and uniforms.
void CorvanelSpraycanScene::drawSpraycan(const MeshFrame& frame) {
    const glm::vec3 turn{RenderParams.spraycan_rot_x, RenderParams.spraycan_rot_y, RenderParams.spraycan_rot_z};
    // drawHelix sets no program of its own and draws with the state set here.
    useModelShader(*this, defaultShader, frame);
    defaultShader->setBool("u_use_emissive", false);
    defaultShader->setMat4("model", placementMatrix({object1Position, turn, glm::vec3(1.0f)}));
    // With no model, nothing is drawn, but the uniforms are still set.
    if (spraycanModel) spraycanModel->draw(defaultShader);
}

void CorvanelSpraycanScene::drawHelix() {
    const double turnAhead = RenderParams.spraycan_rot_acc;
    scaleHelixPoints();
    for (std::size_t i = 0; i < helixPoints.size(); ++i) {
        // Spin in degrees: time, the track's lead and 4.5 degrees per index all add up.
        const float spinSoFar = static_cast<float>(partTime * spinPerSecond + turnAhead + spinPerPoint * static_cast<double>(i));
        const float spin = static_cast<float>(spinSoFar + helixAngle[i]);
        // The same spin is added to all three axes of the can's random turn.
        const glm::vec3 turn = helixRotation[i] + helixRotationOffset[i] + glm::vec3(spin);
        const float size = static_cast<float>(helixScale[i]);
        defaultShader->setMat4("model", placementMatrix({helixPoints[i], turn, glm::vec3(size)}));
        if (spraycanModel) spraycanModel->draw(defaultShader);
    }
}

// The picture at the read index with asset 6 laid over it, as the four tracks say.
void CorvanelSpraycanScene::drawOverlay(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                                        const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures) {
    const float opacity = trackWeight(RenderParams.spraycan_a1);
    const float worn = trackWeight(RenderParams.spraycan_a2);
    // Zoom and shake are held within mostZoom and mostShake; opacity and wear get only the track
    // weighting.
    const float zoom = trackWithin(RenderParams.spraycan_a3, mostZoom);
    const float shake = trackWithin(RenderParams.spraycan_a4, mostShake);
    const GLuint overlay = assetTextures[overlayImage];
    // One post pass through overlayShader; the lambda sets its uniforms and the overlay sampler
    // before the quad is drawn.
    scenePass(overlayShader, screenQuad, bufferIterator, textureIterator, fbos, rtTextures, [&](Shader* program) {
        program->setFloat("partTime", partTime);
        program->setFloat("u_a1", opacity);
        program->setFloat("u_a2", worn);
        program->setFloat("u_a3", zoom);
        program->setFloat("u_a4", shake);
        setSampler(program, "overlayTexture", overlay);
    });
}
