/*
 * Draws the greetings scene. A striped picture is made from the tape background in framebuffer 1
 * and becomes the main pass's backdrop. Over it go the tape model's body, the reels model at two
 * places and two picture cards, seen through the track camera. The result is composited with
 * optional depth of field and shattered by the crash pass. Bloom, FXAA, the slicer and chroma blur
 * then carry it to the window. Two tracks pick each card's picture, and the reels turn with
 * partTime.
 */
#include "scenes/corvanel_greets.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <optional>
#include <string>

#include "render/model.h"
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
const std::vector<int> texturesToBind{10, 23, 24, 25, 26, 27, 37, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52};
constexpr int tapeBackgroundImage = 10;

// Index 1 serves twice: the stripes picture is drawn into fbos[1] and beginMainPass reads it back
// as rtTextures[1], so the two must stay paired.
constexpr int stripesTarget = 1;
constexpr glm::vec4 mainClearColour{0.1f, 0.1f, 0.15f, 1.0f};

// The tape model's cards, and the meshes of it that are never drawn.
const char* const firstCard = "GP01";
const char* const secondCard = "GP02";
// Passed to drawExcept, so the opaque tape body leaves out the cards, which drawCards draws
// blended, and the other listed meshes, which nothing here draws.
const std::vector<std::string> notTapeBody{firstCard, secondCard, "G01", "G02", "G03", "WheelMesh01", "WheelMesh02"};

// The reels model is drawn whole at both places, turning about X.
constexpr std::array<glm::vec3, 2> reelOffsets{glm::vec3(0.0f, 0.185f, -0.9f), glm::vec3(0.0f, 0.185f, 0.85f)};
// At partTime 1.5 s this gives 180 degrees; the angle is not wrapped and keeps growing.
constexpr float reelDegreesPerSecond = 48.0f * 2.5f;

// Sent as the cards' emissive colour; its blue channel of 6 is far above the others, giving a
// strongly blue glow.
constexpr glm::vec3 cardGlow{0.1f, 0.1f, 6.0f};
}  // namespace

CorvanelGreets greetsScene;

void CorvanelGreets::loadShaders(bool reload) {
    // With reload set, all seven programs are deleted before being rebuilt; a program added below
    // must join this list, or the old one leaks on reload.
    if (reload) {
        for (Shader* shader : {defaultShader, cardShader, passThroughShader, dofShader, stripesShader, quadShader, crashShader})
            delete shader;
    }
    const char* const quadVertex = "./shaders/screenquad_vtx.glsl";
    const char* const modelVertex = "./shaders/modelload_vtx.glsl";
    defaultShader = new Shader(modelVertex, "./shaders/corvanel_default_fs.glsl", "", true);
    cardShader = new Shader(modelVertex, "./shaders/corvanel_greets_texture_fs.glsl", "", true);
    passThroughShader = new Shader(quadVertex, "./shaders/pass_through.glsl", "", true);
    dofShader = new Shader(quadVertex, "./shaders/screenquad4_dof_fs.glsl", "", true);
    stripesShader = new Shader(quadVertex, "./shaders/corvanel_greets.fs", "", true);
    quadShader = new Shader(quadVertex, "./shaders/screenquad_fs.glsl", "", true);
    crashShader = new Shader(quadVertex, "./shaders/postprocessors/crash.glsl", "", true);
}

// The quaternion camera is never placed: it stays at the origin ("u_camera_pos", "viewPos").
void CorvanelGreets::init(int) {
    BaseDemoScreen::init(0);
    camera = Camera(glm::vec3(1.0f, 0.0f, 5.0f), glm::vec3(0.0f, 1.0f, 0.0f), -90.0f, 0.0f);
    camera.pitch = 17.0f;
    loadShaders(false);
    // Both model pointers are tested before each whole-model draw in drawTapeAndReels, so a
    // missing model leaves that piece out.
    tapeModel = getModel("tape");
    tapeWheelsModel = getModel("tapeWheels");
    applyBloom = true;
    applyFxaa = true;
    applyDof = true;
    setDepthOfFieldConstants(0.7f);
    object1Position = glm::vec3(0.0f);
    object1Scale = glm::vec3(1.0f);
    object1Rotation = glm::vec3(0.0f);
    setLightValues();
}

void CorvanelGreets::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    // greets:greets_rotation turns the view about Y in place of camera:cam.ry.
    MeshFrame frame = beginMeshFrame(*this);
    const glm::vec3 turn = trackCameraRotation();
    frame.view = cameraView(trackCameraOffset(), {turn.x, finiteOrZero(RenderParams.greets_rotation), turn.z});
    drawStripesPicture(stripesShader, screenQuad, fbos[stripesTarget], assetTextures[tapeBackgroundImage]);
    beginMainPass(quadShader, screenQuad, rtTextures[stripesTarget], mainClearColour);
    drawTapeAndReels(frame);
    drawCards(frame, assetTextures);
    copySceneDepth(DepthCopy::WithDepthOfField, applyDof);
    compositeScene({dofShader, passThroughShader}, screenQuad, applyDof, fbos, rtTextures);
    // This is the first pass of the chain, so the shattered picture is then bloomed, anti-aliased,
    // sliced and blurred like the rest.
    shatteredGlassPass(crashShader, screenQuad, &bufferIterator, &textureIterator, fbos, rtTextures);

    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelGreets::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

// A white directional light along +X over a grey ambient.
void CorvanelGreets::setLightValues() {
    // Called first, so the two lines after it override its directional light instead of being
    // overwritten by it.
    setStandardLights(*this);
    dirLightDirection = glm::vec3(5.783f, 0.0f, 0.0f);
    dirLightDiffuse = glm::vec3(1.0f);
}

// The tape body without its cards, then the reels model at both reels, 120 degrees a second.
// Back faces stay culled for the cards.
void CorvanelGreets::drawTapeAndReels(const MeshFrame& frame) {
    const float reelAngle = partTime * reelDegreesPerSecond;

    useModelShader(*this, defaultShader, frame);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    // The identity matrix keeps the tape body in its own model space; the object1 transform reset
    // in init is not applied here.
    defaultShader->setMat4("model", glm::mat4(1.0f));
    if (tapeModel) tapeModel->drawExcept(defaultShader, notTapeBody);
    for (const glm::vec3& offset : reelOffsets) {
        // Both reels get the same reelAngle, so they turn in step; only the offset differs.
        defaultShader->setMat4("model", placementMatrix({offset, {reelAngle, 0.0f, 0.0f}, glm::vec3(1.0f)}));
        if (tapeWheelsModel) tapeWheelsModel->draw(defaultShader);
    }
}

// Each card blended by its picture's alpha; a picture index outside the asset list (or NaN)
// leaves its card out, the tape body showing where it would be.
void CorvanelGreets::drawCards(const MeshFrame& frame, const std::vector<GLuint>& assetTextures) {
    // trackChoice is bounded by the whole asset count, so any asset, even one outside
    // texturesToBind, can become a card picture.
    const int assetCount = static_cast<int>(assetTextures.size());
    const std::optional<int> firstPicture = trackChoice(RenderParams.greets_texture_1, assetCount);
    const std::optional<int> secondPicture = trackChoice(RenderParams.greets_texture_2, assetCount);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    useModelShader(*this, cardShader, frame);
    cardShader->setBool("u_use_fog", false);
    cardShader->setBool("u_use_normal_map", true);
    cardShader->setBool("u_use_emissive", true);
    cardShader->setBool("u_use_ao", true);
    cardShader->setVec3("u_emissive_color", cardGlow);
    // The cards share the tape body's identity matrix, since they are meshes of the same model.
    cardShader->setMat4("model", glm::mat4(1.0f));
    // GP01 shows greets_texture_1's pick and GP02 greets_texture_2's; the sampler is set again
    // before each card, so neither inherits the other's picture.
    for (const auto& [picture, card] : {std::pair{firstPicture, firstCard}, std::pair{secondPicture, secondCard}}) {
        if (!picture) continue;
        setSampler(cardShader, "custom_diffuse", assetTextures[static_cast<std::size_t>(*picture)]);
        drawNamedMesh(tapeModel, card, cardShader);
    }
    // Undoes the blending set above and the culling that drawTapeAndReels switched on, so the
    // compositing passes after this start without them.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}
