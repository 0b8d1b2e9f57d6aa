/*
 * Draws a warehouse building through a geometry buffer. init loads the model, sky faces, floor and
 * full-screen quads, then setupGBuffer builds the buffer and the seeded lights. render draws a sky
 * picture, writes the building and the floor into the g-buffer, lights every pixel into the scene
 * framebuffer, and hands off to the shared warehouse finish.
 */
#include "scenes/unused/gbuffer_warehouse_scene.h"

#include "render/render_targets.h"
#include "scenes/unused/asset_texture_lookup.h"
#include "scenes/unused/geometry_buffer.h"
#include "scenes/unused/warehouse_family.h"

namespace {
// Asset indices bound on every frame by bindTextures.
const std::vector<int> texturesToBind{52, 53, 54, 55, 51, 31, 39, 38, 35, 34, 5, 6, 79};
constexpr int logoAsset = 34;
// The sky picture is drawn into fbos[5] and read back as rtTextures[5] by the floor.
constexpr int skyTarget = 5;
constexpr float skyFieldOfView = 45.0f;
constexpr glm::vec4 skyClearColour(0.1f, 0.1f, 0.1f, 1.0f);
// The finishing chain copies depth for depth of field, then applies bloom, FXAA and chroma blur as
// listed.
const WarehouseFinish finish{DepthCopy::WithDepthOfField, {PostEffect::Bloom, PostEffect::Fxaa, PostEffect::ChromaBlur}};
}  // namespace

void GBufferWarehouseScene::loadShaders(bool) {
    modelShader = std::make_unique<Shader>("./shaders/modelload_vtx.glsl", "./shaders/warehouse6_fs.glsl", "", true);
    skyboxShader = std::make_unique<Shader>("./shaders/skybox.vs", "./shaders/skybox.fs", "", true);
    loadWarehousePrograms(dofShader, effectMixShader, passThroughShader, "./shaders/postprocessors/none.glsl", greetzFloorShader,
                          floorShader);
    gBufferShader = std::make_unique<Shader>("./shaders/def_gbuffer_vs.glsl", "./shaders/def_gbuffer_fs.glsl", "", true);
    lightingShader =
        std::make_unique<Shader>("./shaders/def_gbuffer_light_vs.glsl", "./shaders/def_gbuffer_light_fs.glsl", "", true);
}

void GBufferWarehouseScene::init(int) {
    beginWarehouseInit(*this);
    cityModel = std::make_unique<Model>("./objects/sfbuilding/SciFiIndustrial04.fbx", "city", false, true, false);
    printMeshReport(*cityModel);
    cubemapTexture = loadCubemap(miramarSkyFaces());
    applyBloom = true;
    applyFxaa = true;
    floorQuad.initWithTexCoords(-0.5, -0.5, 0.5, 0.5);
    // setupGBuffer comes last and needs lightingShader already built, because it sets that
    // program's samplers.
    finishWarehouseInit(*this);
    fullscreenQuad.initFullscreen();
    setupGBuffer();
}

void GBufferWarehouseScene::setupGBuffer() {
    const GeometryBuffer buffer = createGeometryBuffer(GL_RGBA16F);
    gBuffer = buffer.framebuffer;
    gPosition = buffer.position;
    gNormal = buffer.normal;
    gAlbedoSpec = buffer.albedoSpec;
    // The samplers are set once here, while the lighting program is in use.
    appendSeededLights(lightCount, lightPositions, lightColors);
    lightingShader->use();
    setGeometryBufferSamplers(lightingShader.get());
}

void GBufferWarehouseScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                   std::vector<GLuint> assetTextures) {
    // The quaternion camera updates first, and its view is used for the sky picture. The geometry
    // and lighting use the yaw/pitch camera's zoom, view and position; the floor takes the
    // quaternion camera's position.
    quatCamera.update();
    bindTextures(assetTextures);

    drawSkyPicture(*this, skyboxShader.get(), fbos[skyTarget], skyClearColour, meshProjection(skyFieldOfView),
                   quatCamera.getViewMatrix());

    // Geometry: the building, then the floor with the sky picture beside it.
    glBindFramebuffer(GL_FRAMEBUFFER, gBuffer);
    // Colour and depth of the g-buffer are cleared each frame before the building is written.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::mat4 projection = meshProjection(camera.zoom);
    const glm::mat4 view = camera.viewMatrix();
    gBufferShader->use();
    gBufferShader->setMat4("projection", projection);
    gBufferShader->setMat4("view", view);
    gBufferShader->setMat4("model", warehouseModelMatrix(object1Position, object1Scale, object1Rotation));
    cityModel->draw(gBufferShader.get());

    // Here the floor sits at the origin and samples the sky picture and the logo asset.
    drawLogoFloor(floorShader.get(), floorQuad, projection, view, quatCamera.position, glm::vec3(0.0f),
                  rtTextures[skyTarget], assetTextureAt(assetTextures, logoAsset));

    // Lighting: every pixel of the g-buffer lit into the scene framebuffer.
    beginWarehouseTarget(sceneFramebuffer, skyClearColour);
    lightingShader->use();
    bindGeometryBuffer(gPosition, gNormal, gAlbedoSpec);
    sendLightList(lightingShader.get(), lightPositions, lightColors, camera.position);
    // Draws the full-screen quad that runs the lighting program over every g-buffer pixel.
    lightQuad.render();

    // Receives the depth-of-field and pass-through programs along with the applyDof flag.
    finishWarehouseFrame(finish, {dofShader.get(), passThroughShader.get()}, screenQuad, applyDof, fbos, rtTextures,
                         assetTextures);
}

void GBufferWarehouseScene::bindTextures(std::vector<GLuint> assetTextures) {
    bindWarehouseTextures(*this, texturesToBind, assetTextures);
}

void GBufferWarehouseScene::hotReload() { reloadWarehouseScene(*this); }

// The global setFixedLights is reached through :: because this member hides the name.
void GBufferWarehouseScene::setFixedLights(Shader* shader, glm::vec3* pointLightPositions) {
    ::setFixedLights(*this, shader, pointLightPositions);
}
