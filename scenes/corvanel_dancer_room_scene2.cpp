#include "scenes/corvanel_dancer_room_scene2.h"

#include <optional>

#include "audio/music.h"
#include "render/mesh.h"
#include "render/model.h"
#include "render/model_registry.h"
#include "render/postprocess/overlay_passes.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/dancer_room_pieces.h"
#include "scenes/base/painted_background.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/scene_lights.h"
#include "scenes/base/scene_pass.h"
#include "scenes/base/track_choice.h"
#include "scenes/scene_constants.h"
#include "sync/part_selection.h"
#include "sync/sync_tracks.h"

namespace {
const std::vector<int> texturesToBind{30, 31, 29, 32, 37, 28, 8, 33, 34, 11, 28};
constexpr int roomBackgroundImage = 30;
constexpr int poseSheet = 29;
constexpr int roomOverlay = 32;
constexpr int mirrorOverlay = 28;

constexpr int backgroundTarget = 1;
constexpr int patternTarget = 2;
constexpr int nextPartTarget = 3;

constexpr glm::vec3 cameraPosition{0.0388936f, 1.94672f, -2.32977f};
constexpr glm::vec3 cameraLookAt{0.0498855f, 1.49586f, -1.43724f};

constexpr float dancerScale = 0.922f;
// While the first two dancer passes draw, lights 3 and 4 give only a faint blue.
constexpr glm::vec3 faintBlue{0.0f, 0.0f, 0.01f};
}  // namespace

CorvanelDancerRoomScene2 dancerRoomScene;

std::string CorvanelDancerRoomScene2::meshName(int index) { return dancerMeshName(index); }

void CorvanelDancerRoomScene2::loadShaders(bool reload) {
    if (reload) {
        for (Shader* shader : {roomShader, alphaShader, dancerShader, dancerPassThroughShader, textShader,
                               passThroughShader, dofShader, backgroundShader, ptextureShader, nextBackgroundShader,
                               transitionShader, quadShader, alphaGlitchShader, logoShader})
            delete shader;
    }
    const char* const quadVertex = "./shaders/screenquad_vtx.glsl";
    const char* const modelVertex = "./shaders/modelload_vtx.glsl";
    const char* const dancerVertex = "./shaders/modelload_geo_vtx.glsl";
    roomShader = new Shader(modelVertex, "./shaders/dance_room_fs.glsl", "", true);
    alphaShader = new Shader(modelVertex, "./shaders/dance_alpha2_fs.glsl", "", true);
    dancerShader = new Shader(dancerVertex, "./shaders/dancer_flat_fs3.glsl", "./shaders/geom_dancer.glsl", true);
    dancerPassThroughShader =
        new Shader(dancerVertex, "./shaders/dancer_flat_fs3.glsl", "./shaders/geom_dancer_pass_through.glsl", true);
    textShader = new Shader(modelVertex, "./shaders/dancer_text_shader.glsl", "", true);
    passThroughShader = new Shader(quadVertex, "./shaders/pass_through.glsl", "", true);
    dofShader = new Shader(quadVertex, "./shaders/screenquad4_dof_fs.glsl", "", true);
    backgroundShader = new Shader(quadVertex, "./shaders/corvanel_dancer_room.fs", "", true);
    ptextureShader = new Shader(quadVertex, "./shaders/corvanel_dance_ptexture.glsl", "", true);
    nextBackgroundShader = new Shader(quadVertex, "./shaders/corvanel_spraycan.fs", "", true);
    transitionShader = new Shader(quadVertex, "./shaders/postprocessors/video_transform1.glsl", "", true);
    quadShader = new Shader(quadVertex, "./shaders/screenquad_fs.glsl", "", true);
    alphaGlitchShader = new Shader(quadVertex, "./shaders/screenquad_alpha_glitch_fs.glsl", "", true);
    logoShader = new Shader("./shaders/logoquad.vs", "./shaders/logoquad_alpha.fs", "", true);
}

// The quaternion camera is placed twice: resetCamera's start, then the eye of every pass
// ("u_camera_pos", "viewPos").
void CorvanelDancerRoomScene2::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    dancerModel = getModel("dancer");
    applyBloom = true;
    applyFxaa = true;
    applyDof = true;
    setDepthOfFieldConstants(0.7f);
    setStandardLights(*this);
    screenQuad.initFullscreen();
    resetCamera();
    quatCamera.position = cameraPosition;
    quatCamera.lookAt = cameraLookAt;
    setObjectTransforms();
    pointLightPosition[0] = glm::vec3(0.4f, -0.268f, 0.268f);
    pointLightPosition[1] = glm::vec3(-1.342f, -0.805f, -0.268f);
}

void CorvanelDancerRoomScene2::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    const MeshFrame frame = beginMeshFrame(*this);
    bindTextures(assetTextures);

    beginBackgroundPass(backgroundShader, fbos[backgroundTarget]);
    setSampler(backgroundShader, "background", assetTextures[roomBackgroundImage]);
    drawFullScreenQuad(screenQuad);
    drawDancePattern(ptextureShader, screenQuad, fbos[patternTarget], rtTextures[backgroundTarget]);
    drawDancerLayer(frame, rtTextures, assetTextures);
    renderRoom(fbos, rtTextures, assetTextures, frame.pointLightPositions, frame.view);
    copySceneDepth(DepthCopy::EveryFrame, applyDof);
    if (applyDof) setClearColour(opaqueBlack);
    compositeScene({dofShader, passThroughShader}, screenQuad, applyDof, fbos, rtTextures);
    blendDancerLayer();
    runChain(fbos, rtTextures, assetTextures);
}

void CorvanelDancerRoomScene2::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

std::string CorvanelDancerRoomScene2::objectName1() { return "Vinyl"; }
std::string CorvanelDancerRoomScene2::objectName2() { return "Circles"; }
std::string CorvanelDancerRoomScene2::objectName3() { return "Arrows"; }
std::string CorvanelDancerRoomScene2::objectName4() { return "Dancer"; }

void CorvanelDancerRoomScene2::resetCamera() { placeDancerRoomStartCamera(*this); }

// The room's objects, and the dancer as object 4.
void CorvanelDancerRoomScene2::setObjectTransforms() {
    placeRoomObjects(*this);
    object4Position = glm::vec3(0.0f);
    object4Scale = glm::vec3(1.0f);
    object4Rotation = glm::vec3(0.0f);
}

// The pose a mesh track chooses; an index outside 0 to 8 (or NaN) chooses none, without a lookup.
Mesh* CorvanelDancerRoomScene2::poseMesh(float track) {
    const std::optional<int> pose = trackChoice(track, poseCount);
    if (!pose || !dancerModel) return nullptr;
    return dancerModel->getMeshByName(meshName(*pose));
}

// What every dancer pass sends: the camera, the lights with the scene's own switches (lights 1
// and 2 off) and the dancer's place.
void CorvanelDancerRoomScene2::useDancerShader(Shader* shader, const MeshFrame& frame, const glm::mat4& model) {
    useFrameProgram(shader, frame);
    std::array<glm::vec3, 4> lightPositions = frame.pointLightPositions;
    setLights(shader, lightPositions.data(), true, false);
    shader->setMat4("model", model);
}

// Into the precalc target, cleared to transparent: the first pose exploding, blended; the second
// pose over it whatever the depth, as transparent as dance:dance_mix_amount says; on the second
// pose the pattern, cut to the pose sheet's shape.
void CorvanelDancerRoomScene2::drawDancerLayer(const MeshFrame& frame, const std::vector<GLuint>& rtTextures,
                                               const std::vector<GLuint>& assetTextures) {
    const float explode = finiteOrZero(RenderParams.dance_explode);
    const float turn = finiteOrZero(RenderParams.dance_rotate_y);
    const float secondPoseAlpha = trackWeight(RenderParams.dance_mix_amount);
    const float jawAngle = finiteOrZero(RenderParams.skull_jaw_x_angle);
    // The tracks as read: the render parameters hold them truncated already, NaN as pose 0.
    Mesh* const firstPose = poseMesh(SyncValues.dance_mesh_object);
    Mesh* const secondPose = poseMesh(SyncValues.dance_mesh_object2);
    const glm::mat4 model = placementMatrix(
        {object4Position, {object4Rotation.x, turn, object4Rotation.z}, glm::vec3(dancerScale)});

    glBindFramebuffer(GL_FRAMEBUFFER, PrecalcFramebuffer);
    glEnable(GL_DEPTH_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    pointLightActive[0] = pointLightActive[1] = false;
    pointLightDiffuse[2] = pointLightDiffuse[3] = faintBlue;

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    useDancerShader(dancerShader, frame, model);
    dancerShader->setFloat("dancer_explode", explode);
    dancerShader->setBool("u_use_custom_alpha", false);
    if (firstPose) firstPose->draw(dancerShader, 0);

    glDisable(GL_BLEND);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_ALWAYS);
    useDancerShader(dancerPassThroughShader, frame, model);
    dancerPassThroughShader->setFloat("dancer_explode", explode);
    dancerPassThroughShader->setBool("u_use_custom_alpha", true);
    dancerPassThroughShader->setFloat("u_custom_alpha", secondPoseAlpha);
    if (secondPose) secondPose->draw(dancerPassThroughShader, 0);

    glDepthFunc(GL_LEQUAL);
    pointLightDiffuse[2] = pointLightDiffuse[3] = glm::vec3(1.0f);
    useDancerShader(alphaShader, frame, model);
    sendDancerSwitches(alphaShader, quatCamera.position);
    alphaShader->setFloat("skull_jaw_x_angle", jawAngle);
    setSampler(alphaShader, "custom_tex", rtTextures[patternTarget]);
    setSampler(alphaShader, "custom_diffuse", assetTextures[poseSheet]);
    if (secondPose) secondPose->draw(alphaShader, 0);

    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LESS);
}

// The dancer layer over the composite in fbos[0], by its alpha, through the glitch.
void CorvanelDancerRoomScene2::blendDancerLayer() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    alphaGlitchShader->use();
    glBindVertexArray(screenQuad.vao);
    alphaGlitchShader->setVec2("resolution", renderSize());
    setSampler(alphaGlitchShader, "texChannel0", precalcTexture);
    alphaGlitchShader->setFloat("time", musicTime);
    drawQuad();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

// Bloom, FXAA, the slicer, the room's overlay, glitch and chroma blur, the mirror's overlay fading
// out; then either the slide into part 14's background and the window, or, while pre-rendered,
// the copy into the override target.
void CorvanelDancerRoomScene2::runChain(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                        std::vector<GLuint> assetTextures) {
    // Drawn only above 0, and not held at 1 (before 0 s): the transition or the pre-render copy
    // after it keeps the picture within [0, 1].
    const float mirrorOverlayMix = finiteOrZero(static_cast<float>((2.0 - partTime) * 0.5));

    int bufferIterator = 0;
    int textureIterator = 0;
    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    overlayPass(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures[roomOverlay], 0);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    if (mirrorOverlayMix > 0.0f)
        overlayBlendPass(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures[mirrorOverlay],
                         mirrorOverlayMix);
    RenderParams.u_grain = 0.0f;

    if (renderTargetOverride != 0) {
        // In the same frame part 12 cross-fades into this picture.
        copyPicture(passThroughShader, screenQuad, fbos[static_cast<std::size_t>(renderTargetOverride)],
                    rtTextures[static_cast<std::size_t>(textureIterator)]);
        setClearColour(passClearColour);
        return;
    }
    // The transition samples no noise image, so asset 36, which this part does not bind, is not sent.
    // At crossfade 0 it shows none of part 14's background, which is then not drawn.
    if (!leaveOutUnseenPasses || finiteOrZero(RenderParams.crossfade) != 0.0f)
        drawPaintedBackground(nextBackgroundShader, screenQuad, fbos[nextPartTarget], assetTextures);
    bandedTransitionPass(transitionShader, screenQuad, &bufferIterator, &textureIterator, fbos, rtTextures,
                         rtTextures[nextPartTarget]);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}
