/*
 * Renders the VU dance scene in three stages each frame: a glow program fills render target 1 with
 * the VU background, the main pass, given that picture, draws the dancer twice, and the shared
 * dancer composite and post chain take the result to the window. init loads the programs and the
 * dancer model before the variant setup and camera placement; resetCamera uses the shared
 * dancer-room start.
 */
#include "scenes/unused/vu_dance_scene.h"

#include <optional>

#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/base/dancer_room_pieces.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/base/track_choice.h"
#include "scenes/unused/dancer_variant_pieces.h"
#include "scenes/unused/warehouse_family.h"
#include "sync/part_selection.h"

namespace {
const std::vector<int> texturesToBind{14, 52, 29, 37};
constexpr int vuBackground = 14;
constexpr int dancerTexture = 52;
constexpr int poseSheet = 29;
constexpr int backgroundTarget = 1;
constexpr glm::vec4 sceneClearColour{0.1f, 0.1f, 0.15f, 1.0f};
constexpr glm::vec3 cameraPosition{0.745368f, 0.190495f, -4.20737f};
// The dancer turns back on itself in 22.5 seconds of part time.
constexpr float turnDegreesPerSecond = -16.0f;
}  // namespace

// The reload flag is ignored: assigning new unique_ptrs frees the previous programs either way.
void VuDanceScene::loadShaders(bool) {
    const char* const quadVertex = "./shaders/screenquad_vtx.glsl";
    const char* const modelVertex = "./shaders/modelload_vtx.glsl";
    modelShader = std::make_unique<Shader>(modelVertex, "./shaders/warehouse8_fs.glsl", "", true);
    alphaShader = std::make_unique<Shader>(modelVertex, "./shaders/dance_alpha_fs.glsl", "", true);
    passThroughShader = std::make_unique<Shader>(quadVertex, "./shaders/none3.fs", "", true);
    dofShader = std::make_unique<Shader>(quadVertex, "./shaders/screenquad4_dof_fs.glsl", "", true);
    glowShader = std::make_unique<Shader>(quadVertex, "./shaders/corvanel_dancer_glow2.fs", "", true);
    radialShader = std::make_unique<Shader>(quadVertex, "./shaders/postprocessors/radial.fs", "", true);
    quadShader = std::make_unique<Shader>(quadVertex, "./shaders/screenquad_fs.glsl", "", true);
}

void VuDanceScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    dancerModel = loadDancerModel();
    printMeshReport(*dancerModel);
    applyBloom = true;
    applyFxaa = true;
    setUpDancerVariant(*this);
    quatCamera.setPosition(cameraPosition);
}

void VuDanceScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    // Updated before anything is drawn, so drawDancer reads this frame's view matrix.
    quatCamera.update();
    bindTextures(assetTextures);

    // Render target 1 gets the glow background; its texture, rtTextures[1], is handed to the main
    // pass below.
    beginBackgroundPass(glowShader.get(), fbos[backgroundTarget]);
    setSampler(glowShader.get(), "vu_bg", assetTextures[vuBackground]);
    drawFullScreenQuad(screenQuad);

    beginMainPass(quadShader.get(), screenQuad, rtTextures[backgroundTarget], sceneClearColour);
    drawDancer(assetTextures);

    compositeDancerScene({dofShader.get(), passThroughShader.get()}, screenQuad, applyDof, fbos, rtTextures);
    runDancerChain(fbos, rtTextures, assetTextures, {});
}

// The chosen pose lit and opaque, then once more blended over itself (drawn where it is not
// behind itself), cut to the pose sheet; back faces culled from the second pass on.
void VuDanceScene::drawDancer(const std::vector<GLuint>& assetTextures) {
    // A non-finite jaw angle is sent as 0.
    const float jawAngle = finiteOrZero(RenderParams.skull_jaw_x_angle);
    // With no chosen pose both draws are skipped, but the culling, blending and depth state still
    // change.
    const std::optional<int> pose = chosenDancerMesh(dancerPoseCount);
    const std::string meshName = pose ? dancerMeshName(*pose) : "";
    const MeshFrame frame = fixedLensFrame(*this, quatCamera.getViewMatrix());
    // Only the y turn moves with time: at partTime 11.25 it reaches -180 degrees.
    const glm::mat4 model = dancerTurnMatrix(
        object1Position, 1.0f, {object1Rotation.x, turnDegreesPerSecond * partTime, object1Rotation.z});

    useLitDancerShader(*this, modelShader.get(), frame);
    setSampler(modelShader.get(), "texture_diffuse1", assetTextures[dancerTexture]);
    modelShader->setMat4("model", model);
    if (pose) drawNamedMesh(dancerModel.get(), meshName, modelShader.get());

    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // LEQUAL lets the second pass draw at the depth the first pass wrote for the same mesh; LESS
    // is restored after it.
    glDepthFunc(GL_LEQUAL);
    useLitDancerShader(*this, alphaShader.get(), frame);
    alphaShader->setFloat("skull_jaw_x_angle", jawAngle);
    alphaShader->setMat4("model", model);
    // The same dancer texture goes to both passes; the pose sheet only to the blended one.
    setSampler(alphaShader.get(), "custom_tex", assetTextures[dancerTexture]);
    setSampler(alphaShader.get(), "custom_diffuse", assetTextures[poseSheet]);
    if (pose) drawNamedMesh(dancerModel.get(), meshName, alphaShader.get());
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
}

void VuDanceScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

void VuDanceScene::resetCamera() { placeDancerRoomStartCamera(*this); }
