/*
 * Draws one frame of the skull part in a fixed order. First a graffiti pass renders into target 2,
 * then a background pass renders into target 1 and samples it together with the skull artwork, the
 * sound textures and a text line. Over that background come the microphones and billboards, seen
 * through their own camera, and then the skull and jaw, flat-shaded with a blended wireframe.
 * After the depth copy and composite, bloom, FXAA, glitch and chroma blur run in turn before the
 * image reaches the window. RenderParams tracks choose the text line, graffiti mix, jaw angle,
 * explode amount and how many skull and jaw indices are drawn.
 */
#include "scenes/corvanel_skull_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "render/mesh.h"
#include "render/model_registry.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/microphone_ring.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/track_choice.h"
#include "scenes/scene_constants.h"
#include "sync/part_selection.h"

namespace {
// Positions in assetTextures that bindTextures binds; each named image constant below is one of
// these positions and indexes assetTextures.
const std::vector<int> texturesToBind{5, 6, 7, 37, 36, 11, 12, 13, 64, 76};
constexpr int skullOverlayImage = 5;
constexpr int skullWingImage = 7;
constexpr int microphoneElement1 = 12;
constexpr int microphoneElement2 = 13;
constexpr int fbmNoiseImage = 36;
constexpr int skullTextAtlas = 64;
constexpr int skullLogoImage = 76;

// Indices into fbos and rtTextures: the background and graffiti passes render into these fbos, and
// later passes read the matching rtTextures entries.
constexpr int skullBackgroundTarget = 1;
constexpr int graffitiTarget = 2;
constexpr int spectrumTexture = 19;
constexpr int waveformTexture = 20;
constexpr glm::vec4 mainClearColour{0.1f, 0.1f, 0.15f, 1.0f};

// textOffset reads this by clamped index, e.g. index 3 gives 0.6. If textLineCount grows without
// new entries here, std::array fills the extra lines with 0.
constexpr std::array<float, CorvanelSkullScene::textLineCount> textOffsets{0.9f, 0.8f, 0.7f, 0.6f, 0.5f,
                                                                           0.4f, 0.3f, 0.2f, 0.1f};

// The microphones at their own size; the first billboard spins 96 degrees a second of part time.
constexpr std::array<float, microphoneCount> microphoneScales{1, 1, 1, 1, 1, 1, 1, 1};
// Multiplied by partTime in drawMicrophones, e.g. 2.5 s of part time gives a 240 degree turn; only
// the first billboard gets it, the second stays at 0.
constexpr float billboardTurnPerSecond = 96.0f;
constexpr glm::vec3 billboard1Offset{0.0f, 0.0f, 6.265f};
constexpr glm::vec3 billboard2Offset{0.0f, 0.0f, 2.41f};

const glm::vec3 xAxis{1.0f, 0.0f, 0.0f};
const glm::vec3 yAxis{0.0f, 1.0f, 0.0f};
const glm::vec3 zAxis{0.0f, 0.0f, 1.0f};

// A missing model gives a null mesh, which indexCount counts as 0 and the draw calls skip.
Mesh* meshOf(Model* model, const char* name) { return model ? model->getMeshByName(name) : nullptr; }

int indexCount(const Mesh* mesh) { return mesh ? static_cast<int>(mesh->indices.size()) : 0; }

// Turned about X, Y and Z, then moved: the offset acts last on a vertex.
glm::mat4 turnedThenMoved(glm::vec3 rotationDegrees, glm::vec3 offset) {
    // Each rotate and the translate post-multiply, so the result is X·Y·Z·translate; e.g. rotation
    // (0, 90, 0) with offset (0, 0, 1) takes the origin to (1, 0, 0).
    glm::mat4 model = glm::rotate(glm::mat4(1.0f), glm::radians(rotationDegrees.x), xAxis);
    model = glm::rotate(model, glm::radians(rotationDegrees.y), yAxis);
    model = glm::rotate(model, glm::radians(rotationDegrees.z), zAxis);
    return glm::translate(model, offset);
}
}  // namespace

// The single instance that the header declares extern.
CorvanelSkullScene skullScene;

float CorvanelSkullScene::textOffset(int index) {
    // Clamped before the lookup so any int is in range: 12 reads entry 8 (0.1), -3 reads entry 0
    // (0.9).
    return textOffsets[static_cast<std::size_t>(std::clamp(index, 0, textLineCount - 1))];
}

int CorvanelSkullScene::textLine(float trackValue) {
    return static_cast<int>(std::trunc(trackWithin(trackValue, static_cast<float>(textLineCount - 1))));
}

int CorvanelSkullScene::drawCount(float trackValue, int indexCount) {
    // The +1 lets the full index count itself be one of the choices; when trackChoice yields no
    // value, value_or falls back to drawing every index.
    return trackChoice(trackValue, indexCount + 1).value_or(indexCount);
}

void CorvanelSkullScene::loadShaders(bool reload) {
    // On reload the ten existing programs are deleted before new ones replace them; init passes
    // false, so nothing is deleted on first load.
    if (reload) {
        for (Shader* shader : {skullShader, wireframeShader, passThroughShader, dofShader, backgroundShader,
                               graffitiShader, quadShader, billboardShader, defaultShader, microphoneShader})
            delete shader;
    }
    // Shared vertex stage of the five full-screen quad programs.
    const char* const quadVertex = "./shaders/screenquad_vtx.glsl";
    // Only the skull and wireframe programs get a third shader path; the others pass an empty one.
    skullShader = new Shader("./shaders/modelload_skull_vtx.glsl", "./shaders/skull_flat_fs.glsl",
                             "./shaders/geom_skull.fs", true);
    wireframeShader = new Shader("./shaders/modelload_skull_wf_vtx.glsl", "./shaders/wireframe_fs.glsl",
                                 "./shaders/geom_wireframe.glsl", true);
    passThroughShader = new Shader(quadVertex, "./shaders/pass_through.glsl", "", true);
    dofShader = new Shader(quadVertex, "./shaders/screenquad4_dof_fs.glsl", "", true);
    backgroundShader = new Shader(quadVertex, "./shaders/corvanel_skull.fs", "", true);
    graffitiShader = new Shader(quadVertex, "./shaders/corvanel_mic2.fs", "", true);
    quadShader = new Shader(quadVertex, "./shaders/screenquad_fs.glsl", "", true);
    billboardShader = new Shader("./shaders/billboard2.vs", "./shaders/billboard2.fs", "", true);
    defaultShader = new Shader("./shaders/modelload_vtx.glsl", "./shaders/corvanel_default_fs.glsl", "", true);
    microphoneShader = new Shader("./shaders/modelload_mic_vs.glsl", "./shaders/microphone_fs.glsl", "", true);
}

void CorvanelSkullScene::init(int) {
    // The base init runs first, before this scene sets its own camera, flags and programs.
    BaseDemoScreen::init(0);
    camera = Camera(glm::vec3(1.0f, 0.0f, 5.0f), yAxis, -90.0f, 0.0f);
    camera.pitch = 17.0f;
    loadShaders(false);
    skullModel = getModel("skull");
    micModel = getModel("mic");
    applyBloom = true;
    applyFxaa = true;
    applyDof = false;
    setDepthOfFieldConstants(0.7f);
    object1Position = glm::vec3(0.0f);
    object1Scale = glm::vec3(1.0f);
    object1Rotation = glm::vec3(0.0f);
    quatCamera.setPosition(glm::vec3(0.0f, 0.0f, -1.0f));
    quatCamera.setLookAt(glm::vec3(0.0f));
    quatCamera.setClipping(0.1, 100.0);
    quatCamera.setFieldOfView(45.0);
    quatCamera.setMode(1);
    setLightValues();
    // Reset so the first frame after init draws the flat skull with count 0 instead of one left
    // over from an earlier run.
    skullDrawCount = 0;
    jawDrawCount = 0;
    // Both billboards start as full-screen quads; drawBillboards later places, scales and turns
    // them.
    billboardQuad1.initFullscreen();
    billboardQuad2.initFullscreen();
}

// The quaternion camera stays where init put it: it only gives "u_camera_pos" and "viewPos".
void CorvanelSkullScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    const MeshFrame frame = trackMeshFrame(*this);
    // The graffiti must come first: the background pass reads rtTextures[graffitiTarget] as
    // "mix_texture".
    drawGraffitiWall(graffitiShader, screenQuad, fbos[graffitiTarget], assetTextures);
    drawSkullBackground(fbos, rtTextures, assetTextures);
    // Starts the main pass over the background image just drawn into target 1, cleared with
    // mainClearColour.
    beginMainPass(quadShader, screenQuad, rtTextures[skullBackgroundTarget], mainClearColour);
    drawMicrophones(frame, assetTextures);
    drawSkullAndJaw(frame);
    copySceneDepth(DepthCopy::WithDepthOfField, applyDof);
    compositeScene({dofShader, passThroughShader}, screenQuad, applyDof, fbos, rtTextures);

    // The iterators are passed by address, so each post effect can advance them and the next
    // effect and finishToWindow see the new values.
    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelSkullScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

std::string CorvanelSkullScene::objectName1() { return "Skull"; }
std::string CorvanelSkullScene::objectName2() { return "Jaw"; }

// A red directional light with a blue highlight over a grey ambient.
void CorvanelSkullScene::setLightValues() {
    pointLightPosition = {glm::vec3(-0.805f, 6.711f, 3.49f), glm::vec3(-0.805f, 1.342f, 2.953f),
                          glm::vec3(-4.0f, 2.0f, -12.0f), glm::vec3(0.0f, 0.0f, -3.0f)};
    pointLightDiffuse.fill(glm::vec3(1.0f));
    // Only light 0's ambient is set here; the other three keep whatever they held.
    pointLightAmbient[0] = glm::vec3(0.05f);
    dirLightDirection = glm::vec3(9.396f, -1.0f, -0.3f);
    dirLightDiffuse = glm::vec3(1.0f, 0.0f, 0.0f);
    dirLightAmbient = glm::vec3(0.45f);
    dirLightSpecular = glm::vec3(0.0f, 0.0f, 1.0f);
}

void CorvanelSkullScene::drawSkullBackground(const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
                                             const std::vector<GLuint>& assetTextures) {
    const float textLineOffset = textOffset(textLine(RenderParams.skull_text_index));
    const float graffitiMix = trackWeight(RenderParams.skull_bg_mix);

    beginBackgroundPass(backgroundShader, fbos[skullBackgroundTarget]);
    backgroundShader->setInt("texChannel0", static_cast<int>(assetTextures[skullOverlayImage]));
    backgroundShader->setFloat("texts_yoffset", textLineOffset);
    backgroundShader->setInt("texChannel2", static_cast<int>(assetTextures[skullWingImage]));
    setSampler(backgroundShader, "sound_texture", rtTextures[spectrumTexture]);
    setSampler(backgroundShader, "sound_texture_waveform", rtTextures[waveformTexture]);
    backgroundShader->setInt("fbm_texture", static_cast<int>(assetTextures[fbmNoiseImage]));
    backgroundShader->setInt("logo_texture", static_cast<int>(assetTextures[skullLogoImage]));
    backgroundShader->setInt("texts_texture", static_cast<int>(assetTextures[skullTextAtlas]));
    // The graffiti image from this frame's first pass, blended in by "mix_factor".
    setSampler(backgroundShader, "mix_texture", rtTextures[graffitiTarget]);
    backgroundShader->setFloat("mix_factor", graffitiMix);
    drawFullScreenQuad(screenQuad);
}

// Seen through the microphone camera (skull:mic_cam_*), only while skull:mic_visibility is on.
void CorvanelSkullScene::drawMicrophones(const MeshFrame& frame, const std::vector<GLuint>& assetTextures) {
    // Returning here hides the billboards together with the microphones.
    if (!RenderParams.mic_visibility) return;
    const float turn = billboardTurnPerSecond * partTime;

    // Keeps the frame's projection and light positions and replaces only the view with the
    // microphone camera's.
    const MeshFrame micFrame{frame.projection, cameraView(RenderParams.mic_cam, RenderParams.mic_cam_r),
                             frame.pointLightPositions};
    drawMicrophoneRing(*this, {defaultShader, microphoneShader}, micModel, micFrame, microphoneRing(microphoneScales));
    drawBillboards(*this, billboardShader, micFrame,
                   {{{&billboardQuad1, assetTextures[microphoneElement1], 1.0f, turn, billboard1Offset},
                     {&billboardQuad2, assetTextures[microphoneElement2], 1.0f, 0.0f, billboard2Offset}}});
}

// light:pl4_intensity and light:pl4_pos_z count the indices drawn of the skull and the jaw. The
// flat skull still draws the count of the frame before; everything else the count of this one.
void CorvanelSkullScene::drawSkullAndJaw(const MeshFrame& frame) {
    const float skullCountTrack = RenderParams.pl4_intensity;
    const float jawCountTrack = RenderParams.pl4_pos_z;
    const float jawAngle = finiteOrZero(RenderParams.skull_jaw_x_angle);

    Mesh* const skullMesh = meshOf(skullModel, "ALL2.004");
    Mesh* const jawMesh = meshOf(skullModel, "ALL2.003");
    // Saved before the counts are replaced, because the flat skull is drawn with last frame's
    // count.
    const int previousSkullCount = skullDrawCount;
    skullDrawCount = drawCount(skullCountTrack, indexCount(skullMesh));
    jawDrawCount = drawCount(jawCountTrack, indexCount(jawMesh));

    // Back-face culling covers both the skull and the jaw, and it is switched off afterwards so
    // later passes draw both faces.
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    // The skull takes object1's rotation and position; its wireframe uses the new count, while the
    // flat pass uses the saved one.
    drawFlatAndWireframe(frame, skullMesh, turnedThenMoved(object1Rotation, object1Position), previousSkullCount,
                         skullDrawCount);
    // The jaw turns only about X by skull:skull_jaw_x_angle and uses the same count for both
    // passes.
    drawFlatAndWireframe(frame, jawMesh, glm::rotate(glm::mat4(1.0f), glm::radians(jawAngle), xAxis), jawDrawCount,
                         jawDrawCount);
    glDisable(GL_CULL_FACE);
}

// The mesh flat-shaded, then its wireframe blended over it, both blown apart by dance:dance_explode.
void CorvanelSkullScene::drawFlatAndWireframe(const MeshFrame& frame, Mesh* mesh, const glm::mat4& model,
                                              int flatCount, int wireframeCount) {
    // The same explode value goes to both programs, so the wireframe moves with the flat
    // triangles.
    const float explode = finiteOrZero(RenderParams.dance_explode);
    const float wireframeAlpha = trackWeight(RenderParams.skull_wf_alpha);

    useModelShader(*this, skullShader, frame);
    skullShader->setFloat("dancer_explode", explode);
    skullShader->setMat4("model", model);
    // With a null mesh the uniforms are still set but nothing is drawn.
    if (mesh) mesh->draw(skullShader, flatCount);

    glEnable(GL_BLEND);
    // Standard alpha blending: result = wire·a + scene·(1−a), e.g. alpha 0.25 keeps three quarters
    // of the flat colour under each wire.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    useModelShader(*this, wireframeShader, frame);
    wireframeShader->setFloat("dancer_explode", explode);
    wireframeShader->setFloat("wireframe_alpha", wireframeAlpha);
    wireframeShader->setMat4("model", model);
    if (mesh) mesh->draw(wireframeShader, wireframeCount);
    // Blending is switched off again so later opaque draws are unaffected.
    glDisable(GL_BLEND);
}
