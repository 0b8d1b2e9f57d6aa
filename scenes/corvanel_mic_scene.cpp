/*
 * Renders the microphone part each frame. A graffiti wall drawn into target 1 becomes the backdrop
 * of the main pass, and the microphone ring and two billboards are drawn over it in 3D. The result
 * is composited with depth of field into fbos[0], and a text cube is drawn over that composite,
 * ignoring depth. After bloom and FXAA, a stripes picture is drawn into target 3 and the banded
 * transition moves the chain's picture toward it. init must run first, as it makes the programs,
 * fetches both models and sets up the billboard quads.
 */
#include "scenes/corvanel_mic_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <optional>

#include "audio/music.h"
#include "render/model_registry.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/scene_lights.h"
#include "scenes/base/scene_pass.h"
#include "scenes/base/stripes_picture.h"
#include "scenes/base/track_choice.h"
#include "scenes/scene_constants.h"
#include "sync/part_selection.h"

namespace {
const std::vector<int> texturesToBind{10, 11, 12, 13, 37, 36, 68, 69, 70, 71, 72, 73, 74, 75};
constexpr int tapeBackgroundImage = 10;
constexpr int microphoneElement1 = 12;
constexpr int microphoneElement2 = 13;

constexpr int graffitiTarget = 1;
constexpr int stripesTarget = 3;
constexpr glm::vec4 mainClearColour{0.1f, 0.1f, 0.1f, 1.0f};

constexpr double headPulseRate = 8.0;
constexpr double headGrowth = 1.65;
constexpr double headSwing = 0.4;
constexpr double headPhaseStep = 45.0 * 3.1415;

constexpr float billboardScale = 1.8f;
constexpr float billboardTurnPerSecond = 96.0f;
constexpr glm::vec3 billboard1Offset{0.0f, 0.0f, 4.161f};
constexpr glm::vec3 billboard2Offset{0.0f, -0.1f, 0.0f};

// mic:mic_text_mesh 1 shows the first text mesh, 2 the second, anything else none.
constexpr int textMeshChoices = 3;
constexpr int firstTextMesh = 1;
constexpr int secondTextMesh = 2;
}  // namespace

CorvanelMicScene micScene;

// At partSeconds 0 the first head is 1 + 1.65 x 0.4 = 1.66; since the sine spans -1 to 1, every
// scale stays between 1 and 1 + 1.65 x 0.8 = 2.32.
std::array<float, microphoneCount> CorvanelMicScene::headScales(float partSeconds) {
    std::array<float, microphoneCount> scales{};
    for (int i = 0; i < microphoneCount; ++i)
        scales[i] = static_cast<float>(
            1.0 + headGrowth * (headSwing + headSwing * std::sin(headPulseRate * partSeconds + i * headPhaseStep)));
    return scales;
}

void CorvanelMicScene::loadShaders(bool reload) {
    if (reload) {
        // On the first load init passes false, so the still-null pointers are never deleted; on a
        // reload each old program is deleted before its replacement is made.
        for (Shader* shader : {defaultShader, textCubeShader, passThroughShader, dofShader, backgroundShader, quadShader,
                               microphoneShader, billboardShader, stripesShader, transitionShader})
            delete shader;
    }
    const char* const quadVertex = "./shaders/screenquad_vtx.glsl";
    const char* const modelVertex = "./shaders/modelload_vtx.glsl";
    defaultShader = new Shader(modelVertex, "./shaders/corvanel_default_fs.glsl", "", true);
    textCubeShader = new Shader(modelVertex, "./shaders/mic_alpha_fs.glsl", "", true);
    passThroughShader = new Shader(quadVertex, "./shaders/pass_through.glsl", "", true);
    dofShader = new Shader(quadVertex, "./shaders/screenquad4_dof_fs.glsl", "", true);
    backgroundShader = new Shader(quadVertex, "./shaders/corvanel_mic2.fs", "", true);
    quadShader = new Shader(quadVertex, "./shaders/screenquad_fs.glsl", "", true);
    microphoneShader = new Shader("./shaders/modelload_mic_vs.glsl", "./shaders/microphone_fs.glsl", "", true);
    billboardShader = new Shader("./shaders/billboard2.vs", "./shaders/billboard2.fs", "", true);
    stripesShader = new Shader(quadVertex, "./shaders/corvanel_greets.fs", "", true);
    transitionShader = new Shader(quadVertex, "./shaders/postprocessors/video_transform1.glsl", "", true);
}

// Neither camera is placed: the quaternion camera stays at the origin ("u_camera_pos", "viewPos").
void CorvanelMicScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    micModel = getModel("mic");
    micCubeModel = getModel("miccube");
    applyBloom = true;
    applyFxaa = true;
    applyDof = true;
    setDepthOfFieldConstants(0.7f);
    object1Position = glm::vec3(0.0f);
    object1Scale = glm::vec3(1.0f);
    object1Rotation = glm::vec3(0.0f, 1.0f, 0.0f);
    setLightValues();
    // Each billboard has its own quad, and both need their full-screen geometry before
    // drawBillboards uses them.
    billboardQuad1.initFullscreen();
    billboardQuad2.initFullscreen();
}

void CorvanelMicScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    // The camera tracks move the world; their turns are not used here.
    MeshFrame frame = trackMeshFrame(*this);
    frame.view = glm::translate(glm::mat4(1.0f), trackCameraOffset());
    // The wall must be in fbos[1] first, because beginMainPass reads its texture, rtTextures[1],
    // as the backdrop of the main pass.
    drawGraffitiWall(backgroundShader, screenQuad, fbos[graffitiTarget], assetTextures);
    beginMainPass(quadShader, screenQuad, rtTextures[graffitiTarget], mainClearColour);
    drawMicrophones(frame, assetTextures);
    copySceneDepth(DepthCopy::WithDepthOfField, applyDof);
    // compositeScene gets both the depth-of-field and the pass-through program together with
    // applyDof, and writes the composite that the text cube is then drawn over.
    compositeScene({dofShader, passThroughShader}, screenQuad, applyDof, fbos, rtTextures);
    drawTextCube(frame, assetTextures);

    // Bloom and FXAA run on every frame here, before the stripes picture is made, so that picture
    // itself passes through neither.
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    // The stripes picture must be in fbos[3] before the transition reads rtTextures[3] as the
    // picture to slide into.
    drawStripesPicture(stripesShader, screenQuad, fbos[stripesTarget], assetTextures[tapeBackgroundImage]);
    bandedTransitionPass(transitionShader, screenQuad, &bufferIterator, &textureIterator, fbos, rtTextures,
                         rtTextures[stripesTarget]);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelMicScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

// A grey directional light from above and behind the viewer, with a bright highlight.
void CorvanelMicScene::setLightValues() {
    setStandardLights(*this);
    dirLightDirection = glm::vec3(-0.482f, -3.855f, -2.41f);
    dirLightSpecular = glm::vec3(0.8125f);
    dirLightDiffuse = glm::vec3(0.35546875f);
    dirLightAmbient = glm::vec3(0.17578125f);
}

// The bodies reflect a studio of their own program, not the scene's cube map (which it never
// loads), so no cube map is bound for them.
void CorvanelMicScene::drawMicrophones(const MeshFrame& frame, const std::vector<GLuint>& assetTextures) {
    // The turn grows with the part time, e.g. 96 x 2.5 = 240 at 2.5 seconds; only the first
    // billboard uses it, and the second stays at 0.
    const float turn = billboardTurnPerSecond * partTime;

    // Back faces are culled for the ring and the billboards; this file turns culling off only at
    // the end of drawTextCube.
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    // The scales for this part time go through microphoneRing to drawMicrophoneRing, together with
    // both the default and the microphone program.
    drawMicrophoneRing(*this, {defaultShader, microphoneShader}, micModel, frame, microphoneRing(headScales(partTime)));
    drawBillboards(*this, billboardShader, frame,
                   {{{&billboardQuad1, assetTextures[microphoneElement1], billboardScale, turn, billboard1Offset},
                     {&billboardQuad2, assetTextures[microphoneElement2], billboardScale, 0.0f, billboard2Offset}}});
}

// Over the composite in fbos[0], whatever its depth. A text picture index outside the asset list
// (or NaN) shows no cube.
void CorvanelMicScene::drawTextCube(const MeshFrame& frame, const std::vector<GLuint>& assetTextures) {
    // Only choices 1 and 2 draw a cube; any other choice, or no choice, ends the method before any
    // GL state is changed.
    const std::optional<int> mesh = trackChoice(RenderParams.mic_text_mesh, textMeshChoices);
    const bool first = mesh == firstTextMesh;
    // Angle and size are read even when no cube is drawn; for choice 2, or no choice, the second
    // set of tracks is taken.
    const float angle = first ? RenderParams.mic_text_1_rotation : RenderParams.mic_text_2_rotation;
    const float size = first ? RenderParams.mic_text_1_scale : RenderParams.mic_text_2_scale;
    // The index is bounded by the asset list's size, so a present value can index assetTextures
    // directly below.
    const std::optional<int> text = trackChoice(first ? RenderParams.mic_texture_1 : RenderParams.mic_texture_2,
                                                static_cast<int>(assetTextures.size()));
    if ((mesh != firstTextMesh && mesh != secondTextMesh) || !text) return;

    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    // GL_ALWAYS lets the cube cover the composite whatever depth is left in the buffer; it goes
    // back to GL_LESS after the draw, so later depth-tested draws behave as before.
    glDepthFunc(GL_ALWAYS);
    textCubeShader->use();
    textCubeShader->setFloat("time", musicTime);
    textCubeShader->setMat4("projection", frame.projection);
    textCubeShader->setMat4("view", frame.view);
    textCubeShader->setVec2("resolution", renderSize());
    textCubeShader->setMat4("model", placementMatrix({glm::vec3(0.0f), {0.0f, angle, 0.0f}, glm::vec3(size)}));
    setSampler(textCubeShader, "texture_logo", assetTextures[static_cast<std::size_t>(*text)]);
    // The first choice draws TextCubeMesh and the second TextCubeMesh0, both from the miccube
    // model.
    drawNamedMesh(micCubeModel, first ? "TextCubeMesh" : "TextCubeMesh0", textCubeShader);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
}
