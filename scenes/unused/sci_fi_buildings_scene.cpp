/*
 * Draws one building model over a sky picture. init places the yaw/pitch camera, loads the
 * programs, the cube map and the model, then sets the object transform, the quaternion camera and
 * the lights from the warehouse family. Each frame the sky goes into target 4 through the
 * yaw/pitch camera, and the building goes into the scene framebuffer through the quaternion camera
 * with the sky as its background texture. combine then draws both pictures into the first buffer,
 * followed by bloom, FXAA, chroma blur and the window pass.
 */
#include "scenes/unused/sci_fi_buildings_scene.h"

#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_targets.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/scene_lights.h"
#include "scenes/unused/warehouse_family.h"

namespace {
const std::vector<int> texturesToBind{36};
// The sky is written to this target's framebuffer and read back from its texture by the building's
// program and by combine.
constexpr int skyTarget = 4;
constexpr glm::vec4 clearColour(0.1f, 0.1f, 0.1f, 1.0f);
}  // namespace

void SciFiBuildingsScene::loadShaders(bool) {
    // Once "./shaders/apex_cube.fs"; the plain copy stands in its place.
    rayMarchShader = std::make_unique<Shader>("./shaders/raymarch_cam.vs", "./shaders/none3.fs", "", true);
    passThroughShader =
        std::make_unique<Shader>("./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/none.glsl", "", true);
    skyboxShader = std::make_unique<Shader>("./shaders/skybox.vs", "./shaders/skybox.fs", "", true);
    modelShader = std::make_unique<Shader>("./shaders/modelload_vtx.glsl", "./shaders/warehouse6_fs.glsl", "", true);
}

void SciFiBuildingsScene::init(int) {
    BaseDemoScreen::init(0);
    // The camera is set before anything reads it; render takes its zoom and view for the sky.
    camera = Camera(glm::vec3(0.8246f, 0.257809f, -1.09031f), glm::vec3(0.0f, 1.0f, 0.0f), -90.0f, 0.0f);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
    // The base's loader makes the sky cube with the cube map.
    cubemapTexture = loadCubemap(miramarSkyFaces());
    cityModel = std::make_unique<Model>("./objects/scifiscene/SCIFIbuildings.fbx", "city", false, true, false);
    // Its passes read these; left unset, the building would have no size and the quaternion
    // camera no direction (a NaN view). The family's values stand in.
    setWarehouseObjectTransform(*this);
    placeWarehouseQuaternionCamera(*this);
    setStandardLights(*this);
}

void SciFiBuildingsScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                 std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    // The projection follows the yaw/pitch camera's zoom; the identity view is replaced once the
    // sky is drawn.
    WarehouseFrame frame{meshProjection(camera.zoom), glm::mat4(1.0f), {}};
    drawSkyPicture(*this, skyboxShader.get(), fbos[skyTarget], clearColour, frame.projection, camera.viewMatrix());

    // The building through the quaternion camera, the sky through the yaw/pitch one.
    frame.view = quatCamera.getViewMatrix();
    // The family's light positions go to the lit program through the frame.
    frame.pointLightPositions = pointLightPosition;
    beginWarehouseTarget(sceneFramebuffer, clearColour);
    useLitModelShader(*this, modelShader.get(), frame);
    setSampler(modelShader.get(), "backgroundTexture", rtTextures[skyTarget]);
    modelShader->setMat4("model", warehouseModelMatrix(object1Position, object1Scale, object1Rotation));
    cityModel->draw(modelShader.get());

    // bufferIterator is still 0 here, so the combined picture lands in the first buffer and the
    // chain starts from it.
    combine(fbos[bufferIterator], rtTextures[skyTarget]);

    // Bloom and FXAA run only when their flags are set (init sets both), while chroma blur always
    // runs; each pass moves the iterators so the next pass reads the previous output.
    if (applyBloom) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    if (applyFxaa) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void SciFiBuildingsScene::combine(GLuint framebuffer, GLuint skyPicture) {
    // The clear uses the colour in force, and the pass clear colour applies only from the next
    // clear on.
    clearTarget(framebuffer);
    setClearColour(passClearColour);
    passThroughShader->use();
    passThroughShader->setCommonUniforms();
    setSampler(passThroughShader.get(), "renderTexture", skyPicture);
    setSampler(passThroughShader.get(), "renderTexture2", sceneColorTexture);
    drawFullScreenQuad(screenQuad);
}

void SciFiBuildingsScene::bindTextures(std::vector<GLuint> assetTextures) {
    bindWarehouseTextures(*this, texturesToBind, assetTextures);
}

void SciFiBuildingsScene::hotReload() { reloadWarehouseScene(*this); }

// The :: prefix reaches the free function, which this member's own name would otherwise hide.
void SciFiBuildingsScene::setFixedLights(Shader* shader, glm::vec3* pointLightPositions) {
    ::setFixedLights(*this, shader, pointLightPositions);
}
