/*
 * Renders a tower of monitors, four to a level, placed once by buildMonitorWall, each screen
 * showing the picture its content code names. Each frame looks up the content pattern chosen by
 * the monitor_matrix track and renders the animated pictures into their render targets. It then
 * draws the room, the monitor bodies and the screens into the scene framebuffer, composites with
 * depth of field and hands fbos[0] to postChain. contentTexture both returns a screen's texture
 * and sets textureScale and textureYOffset, which drawScreens reads right after the call. init
 * must run first, because it builds the wall and patterns and sets the target numbers.
 */
#include "scenes/corvanel_monitor_screen.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "render/model.h"
#include "render/model_registry.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "render/texture_units.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/scene_lights.h"
#include "scenes/base/track_choice.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{8, 11, 31, 33, 34, 41, 53, 54, 55, 56, 57, 58, 59, 60, 61};

// Level L stands at (L - 7) x 3.25; its four monitors face out on the four sides of the axis.
constexpr double levelHeight = 3.25;
constexpr int middleLevel = 7;
struct Face {
    glm::vec3 position;
    float heading;
};
constexpr std::array<Face, CorvanelMonitorScreen::monitorsPerLevel> faces{{
    {{0.0f, 0.0f, 3.5f}, 0.0f},
    {{0.0f, 0.0f, -3.5f}, 180.0f},
    {{3.5f, 0.0f, 0.0f}, 90.0f},
    {{-3.5f, 0.0f, 0.0f}, 270.0f},
}};

// Content codes: the five animated pictures, three stills, eight letters and target 18.
constexpr int fx1Code = 0;
constexpr int fx2Code = 1;
constexpr int fx3Code = 2;
constexpr int fx5Code = 3;
constexpr int firstStillCode = 4;
constexpr int lastStillCode = 6;
constexpr int noiseCode = 7;
constexpr int firstLetterCode = 8;
constexpr int lastLetterCode = 15;
constexpr int pictureCode = 16;
// Still codes 4 to 6 map in order to asset indices 31, 41 and 53; letter codes 8 to 15 map to 54
// to 61.
constexpr std::array<int, 3> stillImages{31, 41, 53};
constexpr int firstLetterImage = 54;

constexpr glm::vec2 screenTextureScale{1.0f, 1.4f};
constexpr float pictureYOffset = -0.2f;
constexpr float stillYOffset = -0.19f;

// Pattern 0 counts the codes 0..6 up the tower, with target 18 on monitor 8 and the first
// picture on level 5; patterns 2 to 4 put letters on levels 4 to 6 (faces 0 to 3) over noise.
constexpr int codeCycle = 7;
constexpr int pictureMonitor = 8;
constexpr int firstLevelFiveMonitor = 20;
constexpr int firstLetterMonitor = 16;
constexpr int lastLetterMonitor = 27;
// Row p belongs to pattern p + 2 and holds one letter code per face, e.g. in pattern 2, monitor 17
// (face 1) gets code 10, which contentTexture turns into asset 56.
constexpr std::array<std::array<int, 4>, 3> letterFaces{{{8, 10, 9, 8}, {11, 10, 12, 8}, {15, 13, 12, 14}}};
// Pattern 5 is pattern 0 with level 2, monitors 8 to 11, set to noise; this also replaces the
// target-18 screen on monitor 8.
constexpr int firstNoiseMonitorOfPatternFive = 8;
constexpr int lastNoiseMonitorOfPatternFive = 11;

constexpr float monitorScale = 0.65f;
constexpr float roomScale = 2.3f;
// The room is lit mostly by its ambient part, the monitors by the directional light as well.
constexpr glm::vec3 roomDiffuse{0.15f};
constexpr glm::vec3 monitorDiffuse{0.85f};
constexpr glm::vec3 ambient{0.95f};
constexpr float roomAoIntensity = 1.8f;
constexpr float monitorAoIntensity = 2.0f;

// The whole picture goes to the window through this chain; the scene's own layers end in fbos[0].
void postChain(const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
               const std::vector<GLuint>& assetTextures) {
    int bufferIterator = 0;
    int textureIterator = 0;
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

// A missing model or mesh gives none (each reported once, by the registry and by the model).
Mesh* meshOf(Model* model, const std::string& name) { return model ? model->getMeshByName(name) : nullptr; }
}  // namespace

CorvanelMonitorScreen monitorScreen;

void CorvanelMonitorScreen::loadShaders(bool reload) {
    if (reload) {
        for (Shader* shader : {defaultShader, screenShader, passThroughShader, dofShader, fx1Shader, fx2Shader,
                               fx3Shader, fx5Shader, pictureShader, noiseShader})
            delete shader;
    }
    defaultShader = new Shader("./shaders/modelload_vtx.glsl", "./shaders/corvanel_default_fs.glsl", "", true);
    screenShader = new Shader("./shaders/modelload_vtx.glsl", "./shaders/corvanel_texture_fs.glsl", "", true);
    passThroughShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl", "", true);
    dofShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/screenquad4_dof_fs.glsl", "", true);
    fx1Shader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/monitor_fx1.glsl", "", true);
    fx2Shader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/monitor_fx2.glsl", "", true);
    fx3Shader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/monitor_fx3.glsl", "", true);
    fx5Shader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/monitor_fx5.glsl", "", true);
    pictureShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/monitor_picture.glsl", "", true);
    noiseShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/monitor_noise.glsl", "", true);
}

void CorvanelMonitorScreen::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    // Either model may be missing; meshOf then gives null meshes, and drawRoom and
    // drawEveryMonitor skip those draws.
    monitorModel = getModel("1702");
    roomModel = getModel("room");
    applyBloom = true;
    applyFxaa = true;
    applyDof = true;
    setDepthOfFieldConstants(1.023f);
    setFocusAndBloomStartValues();
    object1Rotation = glm::vec3(0.0f);
    setLightValues();
    buildMonitorWall();
    // These index both fbos and rtTextures, and they must be set before the first render, since
    // contentTexture, picturesShown and renderMonitorEffects all use them; buildMonitorWall does
    // not read them.
    fx1Target = 2;
    fx2Target = 3;
    fx3Target = 4;
    fx5Target = 5;
    noiseTarget = 1;
    pictureTarget = 18;
    screenQuad.initFullscreen();
}

// The camera is never set up: the quaternion camera stays at the origin and is not updated.
void CorvanelMonitorScreen::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                   std::vector<GLuint> assetTextures) {
    // The view from the camera tracks is later replaced for every monitor by monitorView, which
    // adds that monitor's row turn.
    const MeshFrame frame{meshProjection(usableFieldOfView(RenderParams.global_fov)), trackView(), pointLightPosition};
    bindTextures(assetTextures);
    Mesh* const body = meshOf(monitorModel, "1702_Mesh");
    Mesh* const screen = meshOf(monitorModel, "1702Screen_Mesh");
    Mesh* const room = meshOf(roomModel, "RoomMesh");

    // Null when the track names a pattern that was never built; then no screen is drawn and the
    // set of shown pictures is empty.
    const std::vector<int>* const codes = patternCodes();
    // The pictures are rendered first, so their targets hold this frame's pictures before any
    // screen samples them.
    renderMonitorEffects(fbos, picturesShown(codes, rtTextures, assetTextures));
    // Cleared black, as the screen pictures left the clear colour; no background picture.
    clearTarget(sceneFramebuffer);
    glDisable(GL_BLEND);
    drawRoom(frame, room);
    // Bound after the room and before the screens that sample these targets.
    bindContentTargets(rtTextures);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    drawBodies(frame, body);
    drawScreens(frame, screen, codes, rtTextures, assetTextures);
    // Culling is on only for the bodies and screens; the room is drawn before it is enabled here.
    glDisable(GL_CULL_FACE);
    copySceneDepth(DepthCopy::EveryFrame, applyDof);
    compositeScene({dofShader, passThroughShader}, screenQuad, applyDof, fbos, rtTextures);
    postChain(fbos, rtTextures, assetTextures);
}

void CorvanelMonitorScreen::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

void CorvanelMonitorScreen::buildMonitorWall() {
    // Cleared first, so building again replaces the wall instead of appending to it.
    monitorPositions.clear();
    monitorAngles.clear();
    for (int level = 0; level < levelCount; ++level) {
        // Monitors are pushed level by level, four faces each, so monitor i is on level i / 4 with
        // face i % 4; e.g. monitor 9 sits at (0, (2 - 7) x 3.25 = -16.25, -3.5) with heading 180.
        const auto y = static_cast<float>((level - middleLevel) * levelHeight);
        for (const Face& face : faces) {
            monitorPositions.push_back(face.position + glm::vec3(0.0f, y, 0.0f));
            monitorAngles.push_back(face.heading);
        }
    }

    std::vector<int> counted(monitorCount);
    // Pattern 0 first counts 0 to 6 repeatedly up the tower, e.g. monitor 9 gets 9 % 7 = 2, the
    // fx3 picture.
    for (int i = 0; i < monitorCount; ++i) counted[i] = i % codeCycle;
    counted[pictureMonitor] = pictureCode;
    // Then monitor 8 is overwritten with target 18, and monitors 20 to 23 (all of level 5) with
    // the fx1 picture.
    std::fill_n(counted.begin() + firstLevelFiveMonitor, monitorsPerLevel, fx1Code);
    const std::vector<int> noise(monitorCount, noiseCode);

    // Patterns are stored under keys 0 to 5, and a number without an entry has no codes.
    contentPatterns.clear();
    contentPatterns[0] = counted;
    contentPatterns[1] = noise;
    for (std::size_t p = 0; p < letterFaces.size(); ++p) {
        std::vector<int> letters = noise;
        // Only monitors 16 to 27, levels 4 to 6, get letters; every other monitor of a letter
        // pattern keeps noise.
        for (int i = firstLetterMonitor; i <= lastLetterMonitor; ++i) letters[i] = letterFaces[p][i % monitorsPerLevel];
        contentPatterns[static_cast<int>(p) + 2] = letters;
    }
    std::vector<int> countedWithNoise = counted;
    for (int i = firstNoiseMonitorOfPatternFive; i <= lastNoiseMonitorOfPatternFive; ++i) countedWithNoise[i] = noiseCode;
    contentPatterns[5] = countedWithNoise;
}

float CorvanelMonitorScreen::rowAngle(int monitor) const {
    const std::array<float, levelCount - 1> rows{
        RenderParams.monitor_row1_ang,  RenderParams.monitor_row2_ang,  RenderParams.monitor_row3_ang,
        RenderParams.monitor_row4_ang,  RenderParams.monitor_row5_ang,  RenderParams.monitor_row6_ang,
        RenderParams.monitor_row7_ang,  RenderParams.monitor_row8_ang,  RenderParams.monitor_row9_ang,
        RenderParams.monitor_row10_ang, RenderParams.monitor_row11_ang, RenderParams.monitor_row12_ang,
        RenderParams.monitor_row13_ang};
    // rows has one entry fewer than there are levels, so the top level and any negative monitor
    // turn by 0; monitor 13 is level 3 and reads monitor_row4_ang.
    const int level = monitor / monitorsPerLevel;
    return monitor >= 0 && level < static_cast<int>(rows.size()) ? rows[level] : 0.0f;
}

// Each picture is drawn over its whole target, so the target is not cleared first; the targets
// have no depth, and the black clear colour stays for the scene framebuffer. A picture that no
// screen of the pattern shows is not drawn.
void CorvanelMonitorScreen::renderMonitorEffects(const std::vector<GLuint>& fbos, const std::set<int>& shownTargets) {
    // Target 18 is not among these passes, so screens with code 16 show whatever that target
    // already holds.
    const std::array<std::pair<Shader*, int>, 5> passes{
        {{fx1Shader, fx1Target}, {fx2Shader, fx2Target}, {fx3Shader, fx3Target}, {fx5Shader, fx5Target},
         {noiseShader, noiseTarget}}};
    setClearColour(opaqueBlack);
    glViewport(0, 0, RenderParams.renderWidth, RenderParams.renderHeight);
    for (const auto& [program, target] : passes) {
        // When leaveOutUnseenPasses is false, every picture is drawn on each frame, shown or not.
        if (leaveOutUnseenPasses && !shownTargets.contains(target)) continue;
        clearTargetForPass(fbos[target], program, RenderParams.renderWidth, RenderParams.renderHeight);
        program->use();
        program->setCommonUniforms();
        drawFullScreenQuad(screenQuad);
    }
}

// The render targets whose pictures the pattern's screens show (none without a pattern).
std::set<int> CorvanelMonitorScreen::picturesShown(const std::vector<int>* codes, const std::vector<GLuint>& rtTextures,
                                                   const std::vector<GLuint>& assetTextures) {
    std::set<int> targets;
    if (!codes) return targets;
    // Asked without a screen to draw: the last screen's scale and offset stay.
    const glm::vec2 scale = textureScale;
    const float yOffset = textureYOffset;
    for (int code : *codes) {
        const GLuint texture = contentTexture(code, rtTextures, assetTextures);
        // Targets are matched by texture id, so stills, letters and target 18 never add a target
        // to the set.
        for (int target : {fx1Target, fx2Target, fx3Target, fx5Target, noiseTarget})
            if (rtTextures[static_cast<std::size_t>(target)] == texture) targets.insert(target);
    }
    textureScale = scale;
    textureYOffset = yOffset;
    return targets;
}

// The pattern is looked up, never made: a number without a pattern has no codes.
const std::vector<int>* CorvanelMonitorScreen::patternCodes() const {
    // patternNumber turns the float track into a whole pattern number before the lookup.
    const auto codes = contentPatterns.find(patternNumber(RenderParams.monitor_matrix));
    return codes == contentPatterns.end() ? nullptr : &codes->second;
}

GLuint CorvanelMonitorScreen::contentTexture(int code, const std::vector<GLuint>& rtTextures,
                                             const std::vector<GLuint>& assetTextures) {
    // Every code gets the same scale; the offset is -0.19 for stills and -0.2 for everything else.
    const bool still = code >= firstStillCode && code <= lastStillCode;
    textureScale = screenTextureScale;
    textureYOffset = still ? stillYOffset : pictureYOffset;
    // E.g. code 5 gives stillImages[1], asset 41, and code 11 gives asset 54 + 3 = 57.
    if (still) return assetTextures[stillImages[code - firstStillCode]];
    if (code >= firstLetterCode && code <= lastLetterCode) return assetTextures[firstLetterImage + code - firstLetterCode];
    switch (code) {
    case fx2Code: return rtTextures[fx2Target];
    case fx3Code: return rtTextures[fx3Target];
    case fx5Code: return rtTextures[fx5Target];
    case noiseCode: return rtTextures[noiseTarget];
    case pictureCode: return rtTextures[pictureTarget];
    default: return rtTextures[fx1Target];  // code 0 and any code without a picture of its own
    }
}

int CorvanelMonitorScreen::patternNumber(float matrixTrack) {
    // trackWithin gets patternCount - 1 as its bound, and the cast truncates toward zero, so a
    // value of 2.9 that passes through becomes pattern 2.
    return static_cast<int>(trackWithin(matrixTrack, static_cast<float>(patternCount - 1)));
}

void CorvanelMonitorScreen::setLightValues() {
    setStandardLights(*this);
    // drawRoom and drawBodies set the diffuse and ambient values again on every frame, so these
    // are only starting values.
    dirLightDiffuse = monitorDiffuse;
    dirLightAmbient = ambient;
}

glm::mat4 CorvanelMonitorScreen::monitorView(int monitor) const {
    // Each row adds its own track angle about Y to the tracked camera rotation, so a whole level
    // revolves while the monitors keep their places.
    return cameraView(trackCameraOffset(), trackCameraRotation() + glm::vec3(0.0f, rowAngle(monitor), 0.0f));
}

glm::mat4 CorvanelMonitorScreen::monitorPlacement(int monitor) const {
    // The heading turns about Y only and adds to object1Rotation, which init sets to zero.
    const glm::vec3 heading(0.0f, monitorAngles[monitor], 0.0f);
    return placementMatrix({monitorPositions[monitor], object1Rotation + heading, glm::vec3(monitorScale)});
}

void CorvanelMonitorScreen::drawRoom(const MeshFrame& frame, Mesh* room) {
    // The room's dim diffuse is set before useModelShader, and drawBodies sets the monitor diffuse
    // back before the bodies are drawn.
    dirLightDiffuse = roomDiffuse;
    dirLightAmbient = ambient;
    useModelShader(*this, defaultShader, frame);
    defaultShader->setBool("u_use_emissive", false);
    defaultShader->setFloat("u_ao_intensity", roomAoIntensity);
    defaultShader->setMat4("model", placementMatrix({glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(roomScale)}));
    if (room) room->draw(defaultShader, 0);
}

// Each to the unit of its own name, so the screens may sample any of them.
void CorvanelMonitorScreen::bindContentTargets(const std::vector<GLuint>& rtTextures) const {
    for (int target : {fx1Target, fx2Target, fx3Target, fx5Target, noiseTarget, pictureTarget})
        bindToOwnUnit(rtTextures[target]);
}

void CorvanelMonitorScreen::drawBodies(const MeshFrame& frame, Mesh* body) {
    dirLightDiffuse = monitorDiffuse;
    dirLightAmbient = ambient;
    useModelShader(*this, defaultShader, frame);
    // The bodies use the emissive term and stronger occlusion than the room, 2.0 against 1.8.
    defaultShader->setBool("u_use_emissive", true);
    defaultShader->setFloat("u_ao_intensity", monitorAoIntensity);
    drawEveryMonitor(defaultShader, body, [](int) {});
}

// Without a pattern no screen is drawn.
void CorvanelMonitorScreen::drawScreens(const MeshFrame& frame, Mesh* screen, const std::vector<int>* codes,
                                        const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures) {
    if (!codes) return;
    useModelShader(*this, screenShader, frame);
    drawEveryMonitor(screenShader, screen, [&](int i) {
        // contentTexture runs for each monitor just before the scale and offset are sent, because
        // it is what sets them.
        const GLuint texture = contentTexture((*codes)[static_cast<std::size_t>(i)], rtTextures, assetTextures);
        // The texture id itself goes in as the sampler's unit, matching the units that
        // bindContentTargets and bindTextureList bind to.
        screenShader->setInt("custom_texture", static_cast<int>(texture));
        screenShader->setVec2("texture_scale", textureScale);
        screenShader->setFloat("texture_yofs", textureYOffset);
    });
}

void CorvanelMonitorScreen::drawEveryMonitor(Shader* shader, Mesh* mesh, const std::function<void(int)>& setMonitorUniforms) {
    // A missing mesh draws nothing and leaves the other draws unaffected.
    if (!mesh) return;
    for (int i = 0; i < monitorCount; ++i) {
        // The view is set per monitor because each row has its own turn; the callback runs before
        // the model matrix is set, so it can add any other uniform for that monitor.
        shader->setMat4("view", monitorView(i));
        setMonitorUniforms(i);
        shader->setMat4("model", monitorPlacement(i));
        mesh->draw(shader, 0);
    }
}
