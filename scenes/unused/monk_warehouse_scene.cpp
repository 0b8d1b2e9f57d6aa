/*
 * Draws the monk scene each frame. The quaternion camera updates, the sky alone goes into fbos[5]
 * on a green clear, then the scene framebuffer gets the half-size building, three monk copies and
 * the sky behind them, and the shared warehouse finish runs the post effects. Init loads the
 * building and monk models and the sky cube map between the family's opening and closing steps, so
 * those two steps must surround it.
 */
#include "scenes/unused/monk_warehouse_scene.h"

#include <array>

#include "render/render_targets.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/unused/warehouse_family.h"

namespace {
// Asset texture indices handed to the family binder in this order each frame.
const std::vector<int> texturesToBind{52, 53, 54, 55, 51, 31, 39, 38, 35, 34, 5, 6, 79};
constexpr int skyTarget = 5;
constexpr float fieldOfView = 45.0f;
constexpr glm::vec4 skyClearColour(0.0f, 1.0f, 0.0f, 1.0f);
constexpr glm::vec4 sceneClearColour(0.1f, 0.1f, 0.15f, 1.0f);
// The post chain for this scene: the depth copied every frame, with bloom and FXAA listed as its
// effects.
const WarehouseFinish finish{DepthCopy::EveryFrame, {PostEffect::Bloom, PostEffect::Fxaa}};

// The building stands at half size, turned by fixed angles whatever the object transform says.
constexpr glm::vec3 buildingScale(0.5f);
constexpr glm::vec3 buildingTurn(-180.0f, 0.0f, -180.0f);
// Where the three monks stand; each is placed by the object's scale and rotation.
constexpr std::array<glm::vec3, 3> monkPlaces = {
    glm::vec3(2.4f, 0.065f, -0.94f), glm::vec3(2.0f, 0.065f, -0.5f), glm::vec3(2.55f, 0.065f, -0.403f)};
}  // namespace

void MonkWarehouseScene::loadShaders(bool) {
    modelShader = std::make_unique<Shader>("./shaders/modelload_vtx.glsl", "./shaders/warehouse7_fs.glsl", "", true);
    skyboxShader = std::make_unique<Shader>("./shaders/skybox.vs", "./shaders/skybox2.fs", "", true);
    loadWarehousePrograms(dofShader, effectMixShader, passThroughShader, "./shaders/none3.fs", greetzFloorShader,
                          floorShader);
}

void MonkWarehouseScene::init(int) {
    beginWarehouseInit(*this);
    cityModel = std::make_unique<Model>("./objects/scifiscene/SCIFIbuildings.fbx", "city", false, true, false);
    monkModel = std::make_unique<Model>("./objects/monk/Munk01.fbx", "monk", false, true, false);
    printMeshReport(*cityModel);
    cubemapTexture = loadCubemap(miramarSkyFaces());
    applyBloom = true;
    applyFxaa = true;
    floorQuad.initWithTexCoords(-0.5, -0.5, 0.5, 0.5);
    finishWarehouseInit(*this);
}

void MonkWarehouseScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                std::vector<GLuint> assetTextures) {
    quatCamera.update();
    // The view starts as identity and is filled only after the sky picture, which takes the camera
    // view itself.
    WarehouseFrame frame{meshProjection(fieldOfView), glm::mat4(1.0f), pointLightPosition};
    bindTextures(assetTextures);

    drawSkyPicture(*this, skyboxShader.get(), fbos[skyTarget], skyClearColour, frame.projection,
                   quatCamera.getViewMatrix());

    frame.view = quatCamera.getViewMatrix();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    beginWarehouseTarget(sceneFramebuffer, sceneClearColour);
    useForwardModelShader(*this, modelShader.get(), frame);
    // The building sits at the origin; its matrix ignores object1Position, object1Scale and
    // object1Rotation.
    modelShader->setMat4("model", warehouseModelMatrix(glm::vec3(0.0f), buildingScale, buildingTurn));
    cityModel->draw(modelShader.get());
    for (glm::vec3 place : monkPlaces) {
        // Every monk shares the object's scale and rotation, so changing them moves all three
        // alike.
        modelShader->setMat4("model", warehouseModelMatrix(place, object1Scale, object1Rotation));
        monkModel->draw(modelShader.get());
    }
    // The sky's depth test of GL_LEQUAL fills only what stayed at the far plane.
    renderSkybox(frame.projection, rotationOnly(frame.view), skyboxShader.get());

    finishWarehouseFrame(finish, {dofShader.get(), passThroughShader.get()}, screenQuad, applyDof, fbos, rtTextures,
                         assetTextures);
}

void MonkWarehouseScene::bindTextures(std::vector<GLuint> assetTextures) {
    bindWarehouseTextures(*this, texturesToBind, assetTextures);
}

void MonkWarehouseScene::hotReload() { reloadWarehouseScene(*this); }

void MonkWarehouseScene::setFixedLights(Shader* shader, glm::vec3* pointLightPositions) {
    ::setFixedLights(*this, shader, pointLightPositions);
}
