/*
 * Draws a loudspeaker scene in a fixed order of passes over shared render targets, driven by part
 * time and the RenderParams tracks. A shader picture goes into fbos[1], a wireframe object turning
 * on its own camera is blended over a copy of it in fbos[2], and that copy plus the speaker
 * artwork becomes the backdrop in the scene framebuffer. Speakers and meters are drawn there with
 * a fixed 45 degree projection, then the frame is composited with depth of field. A TV pass and
 * the lyrics strip go into fbos[1], and the post chain runs from there to the window. updateMeters
 * must run each frame before drawVuMeters, which reads the vuSegments it fills.
 */
#include "scenes/corvanel_spkr_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "render/model_registry.h"
#include "render/postprocess/overlay_passes.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/track_choice.h"
#include "scenes/scene_constants.h"
#include "sync/part_selection.h"

namespace {
// Asset indices bound at the start of every frame by bindTextures, through bindTextureList.
const std::vector<int> texturesToBind{14, 37, 35, 40, 67, 0};
constexpr int speakerOverlayImage = 14;
constexpr int tvBorderImage = 35;
constexpr int tvTestPictureImage = 40;
constexpr int lyricsSheetImage = 0;

// backgroundTarget and televisionTarget are both 1: fbos[1] holds the background picture only
// until drawTurningObject has copied it into fbos[2], and drawTelevision clears and reuses it
// later in the same frame.
constexpr int backgroundTarget = 1;
constexpr int objectTarget = 2;
constexpr int televisionTarget = 1;
constexpr glm::vec4 backdropClearColour{0.1f, 0.1f, 0.1f, 1.0f};
constexpr GLfloat televisionClearColour[4] = {0.0f, 0.0f, 0.0f, 1.0f};

constexpr double pi = 3.14159265359;

// The turning object's own camera, 2 units in front of it; it turns about Y and Z with the part time.
constexpr glm::vec3 objectCameraOffset{0.0f, 0.0f, -2.059f};
constexpr float objectTiltX = 90.0f;
constexpr float objectTurnYPerSecond = 16.0f;
constexpr float objectTurnZPerSecond = 12.0f;

// The speakers, meters and lyrics are seen through a fixed field of view, not camera:global_fov.
constexpr float modelFieldOfView = 45.0f;
constexpr float speakerAoIntensity = 1.8f;

// Each cone swings along its model X axis by up to 0.02, 36 times a second of part time.
constexpr double coneSwing = 0.02;
constexpr double coneSwingRate = 72.0 * pi;

// One mesh draw of the speaker model; each cone shares its box's scale, rotation and offset, so it
// sits in that box and only swings adds the cone movement to offset x.
struct SpeakerDraw {
    const char* mesh;
    float scale;
    glm::vec3 rotation;
    glm::vec3 offset;
    bool swings;
};
const SpeakerDraw speakerDraws[] = {
    {"ConeMeshGeo", 0.699f, {0.0f, 82.41f, 0.0f}, {1.928f, -0.1f, 0.964f}, true},
    {"SpeakerMeshGeo", 0.699f, {0.0f, 82.41f, 0.0f}, {1.928f, -0.1f, 0.964f}, false},
    {"ConeMeshGeo", 0.54f, {0.0f, 156.145f, 0.0f}, {1.446f, -0.482f, 1.446f}, true},
    {"SpeakerMeshGeo", 0.54f, {0.0f, 156.145f, 0.0f}, {1.446f, -0.482f, 1.446f}, false},
};

constexpr glm::vec3 meterRotation{0.0f, 118.389f, 0.0f};
constexpr glm::vec3 meterEmissiveColour{0.1f, 0.1f, 6.0f};
// Levels run from 0 to 64: eight segments of eight steps.
constexpr double fullLevel = 64.0;
constexpr double stepsPerSegment = 8.0;

// The lyrics strip's camera looks at it from spkr:spkr_text_zoom, turned; the strip is doubled
// and moved left in its own axes.
constexpr glm::vec3 lyricsCameraRotation{-21.687f, -34.699f, -30.361f};
constexpr float lyricsScale = 2.0f;
constexpr glm::vec3 lyricsOffset{-0.6f, 0.0f, 0.0f};

// scale x Rx x Ry x Rz x translate: the translation acts first, in the model's own axes.
glm::mat4 offsetFirstMatrix(float scale, glm::vec3 rotationDegrees, glm::vec3 offset) {
    glm::mat4 model = glm::scale(glm::mat4(1.0f), glm::vec3(scale));
    model = glm::rotate(model, glm::radians(rotationDegrees.x), glm::vec3(1.0f, 0.0f, 0.0f));
    model = glm::rotate(model, glm::radians(rotationDegrees.y), glm::vec3(0.0f, 1.0f, 0.0f));
    model = glm::rotate(model, glm::radians(rotationDegrees.z), glm::vec3(0.0f, 0.0f, 1.0f));
    // Because the translation is multiplied last, the offset is scaled and turned with the model:
    // at scale 0.699 the 0.02 cone swing moves the cone about 0.014 in world units.
    return glm::translate(model, offset);
}

// "UVMesh0" + meter + "_0" + segment, both counted from 1.
const std::string& segmentMeshName(int meter, int segment) {
    // Built once, on the first call, and kept for the program's life, so the returned references
    // stay valid; meter must be 0 to 2 and segment 0 to 7, since operator[] does no bounds check.
    static const auto names = [] {
        std::array<std::array<std::string, CorvanelSpkrScene::segmentsPerMeter>, CorvanelSpkrScene::meterCount> all;
        for (int k = 0; k < CorvanelSpkrScene::meterCount; ++k)
            for (int j = 0; j < CorvanelSpkrScene::segmentsPerMeter; ++j)
                all[k][j] = "UVMesh0" + std::to_string(k + 1) + "_0" + std::to_string(j + 1);
        return all;
    }();
    return names[meter][segment];
}
}  // namespace

// The one instance of this scene.
CorvanelSpkrScene spkrScene;

// With reload, the twelve programs built before are deleted first; init calls this with false,
// when the pointers are still null.
void CorvanelSpkrScene::loadShaders(bool reload) {
    if (reload) {
        delete defaultShader;
        delete dofShader;
        delete backgroundShader;
        delete glitcherShader;
        delete quadShader;
        delete overlayQuadShader;
        delete passThroughShader;
        delete arrowLightShader;
        delete wireframeShader;
        delete tvOverlayShader;
        delete overlayModelShader;
        delete lyricsShader;
    }
    defaultShader = new Shader("./shaders/modelload_vtx.glsl", "./shaders/corvanel_default_fs.glsl", "", true);
    arrowLightShader = new Shader("./shaders/modelload_vtx.glsl", "./shaders/spkr_arrow_light.glsl", "", true);
    wireframeShader = new Shader("./shaders/modelload_skull_wf_vtx.glsl", "./shaders/wireframe_fs.glsl",
                                 "./shaders/geom_wireframe.glsl", true);
    lyricsShader = new Shader("./shaders/lyrics_billboard.vs", "./shaders/lyrics_billboard.fs", "", true);
    passThroughShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl", "", true);
    dofShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/screenquad4_dof_fs.glsl", "", true);
    backgroundShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/corvanel_spkr3.fs", "", true);
    glitcherShader =
        new Shader("./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/corvanel_glitcher.glsl", "", true);
    overlayModelShader =
        new Shader("./shaders/modelload_vtx.glsl", "./shaders/corvanel_default_overlay2_fs.glsl", "", true);
    quadShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/screenquad_fs.glsl", "", true);
    overlayQuadShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/screenquad_overlay_fs.glsl", "", true);
    tvOverlayShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/corvanel_tv_overlay.fs", "", true);
}

// Models come from the registry by name; init also sets the lights once, so render never sets them
// again.
void CorvanelSpkrScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    speakerModel = getModel("spkr");
    vuSceneModel = getModel("spkrfull");
    abstractModel = getModel("abstract");
    applyBloom = true;
    applyFxaa = true;
    applyDof = true;
    setDepthOfFieldConstants(0.7f);
    object1Rotation = glm::vec3(0.0f);
    setLightValues();
    textStrip.initStrip();
    quatCamera.setPosition({0.745368f, 0.190495f, -4.20737f});
}

void CorvanelSpkrScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    // The base frame supplies the view and light positions that the speakers, meters and lyrics
    // reuse.
    const MeshFrame frame = beginMeshFrame(*this);
    drawBackground(fbos, assetTextures);
    updateMeters();
    drawTurningObject(frame, fbos, rtTextures);
    drawMainBackground(rtTextures, assetTextures);
    // Same view and lights as frame, but with the fixed field of view in place of the track's.
    const MeshFrame modelFrame{meshProjection(modelFieldOfView), frame.view, frame.pointLightPositions};
    drawSpeakers(modelFrame);
    // The meter matrix holds a turn only: unit scale and a zero offset.
    drawVuMeters(offsetFirstMatrix(1.0f, meterRotation, glm::vec3(0.0f)), modelFrame.projection, modelFrame.view,
                 modelFrame.pointLightPositions);
    // Depth is copied after the speakers and meters and before the TV and lyrics passes, so only
    // the 3D models feed the depth of field.
    copySceneDepth(DepthCopy::EveryFrame, applyDof);
    compositeScene({dofShader, passThroughShader}, screenQuad, applyDof, fbos, rtTextures);
    // The post chain starts from fbos[1], the target that drawTelevision and drawLyrics fill, not
    // from 0.
    bufferIterator = televisionTarget;
    drawTelevision(fbos, rtTextures, assetTextures);
    textureIterator = televisionTarget;
    drawLyrics(modelFrame, assetTextures);

    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    // The last pass before the window: a mix beyond 1 is as well defined as one within.
    const float tvOverlay = finiteOrZero(RenderParams.spkr_tv_overlay);
    // A zero or negative weight skips the border pass.
    if (tvOverlay > 0.0f)
        overlayBlendPass(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures[tvBorderImage], tvOverlay);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelSpkrScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

void CorvanelSpkrScene::computeVuSegments(double level, double scale, std::vector<double>& segments, int offset) {
    // Held within the meter before any conversion: NaN or a huge level would not fit an int.
    const double raw = level * scale + static_cast<double>(offset);
    // NaN fails raw > 0.0, so it lands on 0 like any negative level; anything above 64 is held at
    // 64.
    const double v = raw > 0.0 ? std::min(raw, fullLevel) : 0.0;
    // Resizes to eight zeros whatever size the vector had before.
    segments.assign(segmentsPerMeter, 0.0);
    const int full = std::min(static_cast<int>(v / stepsPerSegment), segmentsPerMeter - 1);
    // The remainder is taken modulo segmentsPerMeter; with both that and stepsPerSegment at 8, it
    // is the number of steps into the next segment.
    const int partial = static_cast<int>(v) % segmentsPerMeter;
    // Example: level 37.5 gives v 37.5, full 4 and partial 5, so segments 0 to 3 hold 8, segment 4
    // holds 5 and the rest stay 0.
    std::fill_n(segments.begin(), full, stepsPerSegment);
    // At v = 64 the min above holds full at 7 and partial is 0; without the else branch the top
    // segment of a full meter would stay dark.
    if (v < fullLevel)
        segments[full] = partial;
    else
        segments[segmentsPerMeter - 1] = stepsPerSegment;
}

// Every segment shares one model matrix; only u_energy changes from draw to draw.
void CorvanelSpkrScene::drawVuMeters(glm::mat4 model, glm::mat4 projection, glm::mat4 view,
                                     const std::array<glm::vec3, 4>& pointLightPositions) {
    useModelShader(*this, arrowLightShader, {projection, view, pointLightPositions});
    arrowLightShader->setBool("u_use_ao", true);
    arrowLightShader->setVec3("u_emissive_color", meterEmissiveColour);
    arrowLightShader->setMat4("model", model);
    for (int meter = 0; meter < meterCount; ++meter)
        for (int segment = 0; segment < segmentsPerMeter; ++segment) {
            arrowLightShader->setFloat("u_energy", static_cast<float>(vuSegments[meter][segment]));
            drawNamedMesh(vuSceneModel, segmentMeshName(meter, segment), arrowLightShader);
        }
    // Culling stays off for the TV and lyrics passes that follow.
    glDisable(GL_CULL_FACE);
}

void CorvanelSpkrScene::setLightValues() {
    // All four point lights get white diffuse; only light 0's ambient is set here.
    pointLightDiffuse.fill(glm::vec3(1.0f));
    pointLightAmbient[0] = glm::vec3(0.05f);
    dirLightDirection = glm::vec3(-0.2f, -1.0f, -0.3f);
    dirLightDiffuse = glm::vec3(0.05f);
    dirLightAmbient = glm::vec3(0.14f);
    dirLightSpecular = glm::vec3(1.0f);
}

void CorvanelSpkrScene::drawBackground(const std::vector<GLuint>& fbos, const std::vector<GLuint>& assetTextures) {
    // The background shader's picture goes into fbos[1], which drawTurningObject reads as
    // rtTextures[1].
    beginBackgroundPass(backgroundShader, fbos[backgroundTarget]);
    backgroundShader->setInt("vu_bg", static_cast<int>(assetTextures[speakerOverlayImage]));
    drawFullScreenQuad(screenQuad);
}

// Meter 3 runs 48 half-turns behind meter 2, a whole number of turns: the two show the same.
void CorvanelSpkrScene::updateMeters() {
    const double t = partTime;
    // Each level runs from 0 to 64 with a period of 2 s; at t = 0.5 the levels are 64, 32 and 32.
    vuLevels = {32.0 + 32.0 * std::sin(pi * t), 32.0 + 32.0 * std::cos(pi * t), 32.0 + 32.0 * std::cos(pi * (t + 48.0))};
    // Scale 1 and offset 0: the levels already lie in the meter's 0 to 64 range.
    for (int meter = 0; meter < meterCount; ++meter) computeVuSegments(vuLevels[meter], 1.0, vuSegments[meter], 0);
}

// The background copied into fbos[2] with the wireframe object blended over it.
void CorvanelSpkrScene::drawTurningObject(const MeshFrame& frame, const std::vector<GLuint>& fbos,
                                          const std::vector<GLuint>& rtTextures) {
    const float t = partTime;
    const float explode = finiteOrZero(RenderParams.dance_explode);
    const float alpha = trackWeight(RenderParams.skull_wf_alpha);

    // The background from fbos[1] is drawn into fbos[2] as the backdrop for the object.
    beginBackdrop(quadShader, fbos[objectTarget], backdropClearColour);
    setSampler(quadShader, "texChannel0", rtTextures[backgroundTarget]);
    drawBackdrop(screenQuad);
    // The depth test is off, so the wireframe is alpha-blended over the backdrop whatever its
    // depth; both states are restored at the end.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // At t = 10 the object is turned 90, 160 and 120 degrees about X, Y and Z.
    const glm::vec3 turn{objectTiltX, objectTurnYPerSecond * t, objectTurnZPerSecond * t};
    // The view comes from the object's own camera; only the projection and the lights are taken
    // from frame.
    useModelShader(*this, wireframeShader, {frame.projection, cameraView(objectCameraOffset, turn), frame.pointLightPositions});
    wireframeShader->setFloat("dancer_explode", explode);
    wireframeShader->setFloat("wireframe_alpha", alpha);
    wireframeShader->setMat4("model", glm::mat4(1.0f));
    drawNamedMesh(abstractModel, "AbstractMesh", wireframeShader);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// The turning object's picture with the speaker artwork over it, behind the models.
void CorvanelSpkrScene::drawMainBackground(const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures) {
    // The scene framebuffer is started with the turning object's picture, rtTextures[2], with the
    // speaker artwork laid over it.
    beginBackdrop(overlayQuadShader, sceneFramebuffer, backdropClearColour);
    setSampler(overlayQuadShader, "texChannel0", rtTextures[objectTarget]);
    overlayQuadShader->setVec2("resolution", renderSize());
    overlayQuadShader->setInt("overlay", static_cast<int>(assetTextures[speakerOverlayImage]));
    drawBackdrop(screenQuad);
}

void CorvanelSpkrScene::drawSpeakers(const MeshFrame& modelFrame) {
    // One swing value per frame, shared by both cones.
    const float swing = static_cast<float>(coneSwing * std::sin(coneSwingRate * partTime));
    useModelShader(*this, defaultShader, modelFrame);
    defaultShader->setFloat("u_ao_intensity", speakerAoIntensity);
    // drawVuMeters draws right after this and relies on culling still being on.
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    for (const SpeakerDraw& draw : speakerDraws) {
        // Only cone entries take the swing on x; the boxes stay at their offsets.
        const glm::vec3 offset = draw.offset + glm::vec3(draw.swings ? swing : 0.0f, 0.0f, 0.0f);
        defaultShader->setMat4("model", offsetFirstMatrix(draw.scale, draw.rotation, offset));
        drawNamedMesh(speakerModel, draw.mesh, defaultShader);
    }
}

// The composite mixed with the TV test picture in its frame, by postprocess:crossfade.
void CorvanelSpkrScene::drawTelevision(const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
                                       const std::vector<GLuint>& assetTextures) {
    // Mixes rtTextures[0] with the test picture and frame into a cleared fbos[1] by the crossfade
    // weight.
    const float mix = trackWeight(RenderParams.crossfade);
    setClearColour(televisionClearColour);
    clearTarget(fbos[televisionTarget]);
    // The viewport is set to the full render size before the full-screen quad.
    glViewport(0, 0, RenderParams.renderWidth, RenderParams.renderHeight);
    tvOverlayShader->use();
    tvOverlayShader->setFloat("time", partTime);
    tvOverlayShader->setVec2("resolution", renderSize());
    setSampler(tvOverlayShader, "renderTexture", rtTextures[0]);
    tvOverlayShader->setInt("tv_test_picture", static_cast<int>(assetTextures[tvTestPictureImage]));
    tvOverlayShader->setInt("tv_border", static_cast<int>(assetTextures[tvBorderImage]));
    tvOverlayShader->setFloat("u_mix_factor", mix);
    drawFullScreenQuad(screenQuad);
}

// The lyrics band blended over the TV pass's picture, whatever depth it has.
void CorvanelSpkrScene::drawLyrics(const MeshFrame& modelFrame, const std::vector<GLuint>& assetTextures) {
    // zoom becomes the lyrics camera's distance along its own Z; offset, alpha and clip go to the
    // shader unchanged apart from the alpha's track weighting.
    const float zoom = RenderParams.spkr_text_zoom;
    const float offset = RenderParams.spkr_text_offset;
    const float alpha = trackWeight(RenderParams.spkr_text_alpha);
    const float clip = RenderParams.spkr_text_clip;

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_ALWAYS);
    lyricsShader->use();
    lyricsShader->setMat4("projection", modelFrame.projection);
    lyricsShader->setMat4("view", cameraView({0.0f, 0.0f, zoom}, lyricsCameraRotation));
    // A local copy, because setLights takes a non-const pointer.
    std::array<glm::vec3, 4> lightPositions = modelFrame.pointLightPositions;
    setLights(lyricsShader, lightPositions.data(), false, false);
    lyricsShader->setVec2("resolution", renderSize());
    lyricsShader->setFloat("time", partTime);
    lyricsShader->setInt("logo_texture", static_cast<int>(assetTextures[lyricsSheetImage]));
    lyricsShader->setFloat("text_offset", offset);
    lyricsShader->setFloat("text_alpha", alpha);
    lyricsShader->setFloat("text_clip", clip);
    // While object1Rotation is zero, as init leaves it, this doubles the strip and moves it 1.2 to
    // the left.
    lyricsShader->setMat4("model", offsetFirstMatrix(lyricsScale, object1Rotation, lyricsOffset));
    glBindVertexArray(textStrip.vao);
    // Six vertices: the strip's two triangles.
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
}
