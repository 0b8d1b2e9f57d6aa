/*
 * A warehouse scene drawn from one OBJ model, with a second model loaded for the cameras it
 * carries. Each frame first renders the sky into its own target. It then draws the body, eye and
 * cube meshes with separate programs into the scene framebuffer and adds a logo floor mirroring
 * that sky picture. The sky then fills the background, and the shared warehouse finish applies
 * depth of field and post effects. The file-wide selectedCameraIndex picks one of the second
 * model's cameras, which the selection methods return, name or copy into the scene camera.
 */
#include "scenes/unused/model_camera_warehouse_scene.h"

#include <iostream>

#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/unused/asset_texture_lookup.h"
#include "scenes/unused/own_sky_scene.h"
#include "scenes/unused/rgb_cube_map.h"
#include "scenes/unused/warehouse_family.h"

// Nothing here keeps it in range; selectedCamera checks it against the camera list on every read,
// so any int is tolerated.
int selectedCameraIndex = 0;

namespace {
// Asset indices bound by bindTextures at the start of every render.
const std::vector<int> texturesToBind{52, 53, 54, 55, 51, 31, 39, 38, 35, 34, 5, 6, 79};
constexpr int logoAsset = 34;
// Index into both fbos and rtTextures: the sky picture is drawn into fbos[5] and the floor reads
// rtTextures[5].
constexpr int skyTarget = 5;
constexpr glm::vec4 clearColour(0.1f, 0.1f, 0.1f, 1.0f);
constexpr glm::vec3 warehouseScale(2.0f);
constexpr glm::vec3 floorOffset(0.0f, -0.56f, 0.0f);
// The frame's finish: its depth copy mode, then bloom, FXAA and chroma blur in the order listed.
const WarehouseFinish finish{DepthCopy::WithDepthOfField, {PostEffect::Bloom, PostEffect::Fxaa, PostEffect::ChromaBlur}};

// The warehouse's meshes that programs of their own draw.
const std::vector<std::string> eyeMeshes{"EyesMesh_Sphere.000", "EyesMesh_Sphere.001", "EyesMesh_Sphere.002"};
const std::vector<std::string> cubeMeshes{"CubeMesh_Cube.000", "CubeMesh_Cube.001", "CubeMesh_Cube.002"};

// The body pass leaves out these six names, which the eye and cube passes draw.
std::vector<std::string> bodyExceptions() {
    std::vector<std::string> names = eyeMeshes;
    names.insert(names.end(), cubeMeshes.begin(), cubeMeshes.end());
    return names;
}

// "solid: " with each mesh's flag, and the vertex total.
void printCityReport(const Model& model) {
    std::cout << "meshes city: " << model.meshes.size() << "\n";
    std::size_t vertices = 0;
    for (const Mesh& mesh : model.meshes) {
        // One line per mesh in the model's order, with vertices summed across all meshes.
        std::cout << "solid: " << mesh.material.is_solid << "\n";
        vertices += mesh.vertices.size();
    }
    std::cout << "vertices city: " << vertices << "\n";
}
}  // namespace

// The reload flag is ignored: every call builds all programs anew, and assigning to the
// unique_ptrs destroys the previous ones.
void ModelCameraWarehouseScene::loadShaders(bool) {
    modelShader = std::make_unique<Shader>("./shaders/modelload_vtx.glsl", "./shaders/warehouse5_fs.glsl", "", true);
    eyesShader = std::make_unique<Shader>("./shaders/modelload_vtx.glsl", "./shaders/warehouse_eyes_fs.glsl", "", true);
    cubeShader = std::make_unique<Shader>("./shaders/modelload_vtx.glsl", "./shaders/warehouse_cube_fs.glsl", "", true);
    geoShader = std::make_unique<Shader>("./shaders/modelload_geo_vtx.glsl", "./shaders/modelload_geo_fs.glsl",
                                         "./shaders/geom_pass_trough.glsl", true);
    wireframeShader = std::make_unique<Shader>("./shaders/modelload_geo_vtx.glsl", "./shaders/modelload_geowf_fs.glsl",
                                               "./shaders/geom_wireframe.glsl", true);
    skyboxShader = std::make_unique<Shader>("./shaders/skybox.vs", "./shaders/skybox.fs", "", true);
    loadWarehousePrograms(dofShader, effectMixShader, passThroughShader, "./shaders/postprocessors/none.glsl", greetzFloorShader,
                          floorShader);
    cubeMeshShader = std::make_unique<Shader>("./shaders/cube_mesh_vtx.glsl", "./shaders/cube_mesh_frag.glsl", "", true);
}

void ModelCameraWarehouseScene::init(int) {
    beginWarehouseInit(*this);
    // The city model supplies the drawn meshes; the second model is read for its cameras by the
    // selection methods.
    cityModel = std::make_unique<Model>("./objects/whouse5/Warehouse05.obj", "city", false, true, false);
    std::cout << "\n\n";
    statueModel = std::make_unique<Model>("./objects/whouse5/Warehouse05_cameras.fbx", "statue", false, true, false);
    std::cout << "\n\n" << "\n\n";
    // Needs cityModel, so it must follow the load above.
    printCityReport(*cityModel);

    finishOwnSkyInit(*this);
    // Assigning a fresh Cylinder discards its earlier state before buildVertices runs.
    cylinder = Cylinder();
    cylinder.buildVertices();
}

void ModelCameraWarehouseScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                       std::vector<GLuint> assetTextures) {
    // Projection, view and light position are taken once, so every pass of this frame shares them.
    WarehouseFrame frame{meshProjection(camera.zoom), camera.viewMatrix(), pointLightPosition};
    bindTextures(assetTextures);

    // The sky picture the floor mirrors.
    const OwnSky sky{skyboxShader.get(), skyboxVao, skyboxCubemap};
    // Drawn first, because the floor below samples rtTextures[skyTarget].
    drawOwnSkyPicture(sky, fbos[skyTarget], frame.projection, camera);

    // The body, the eyes and the cubes, each group by its own program.
    beginWarehouseTarget(sceneFramebuffer, clearColour);
    // The same matrix goes to all three programs, so the three mesh groups stay aligned.
    const glm::mat4 model = warehouseModelMatrix(glm::vec3(0.0f), warehouseScale, glm::vec3(0.0f));
    useLitModelShader(*this, modelShader.get(), frame);
    modelShader->setMat4("model", model);
    cityModel->drawExcept(modelShader.get(), bodyExceptions());
    useLitModelShader(*this, eyesShader.get(), frame);
    eyesShader->setMat4("model", model);
    cityModel->drawNamed(eyesShader.get(), eyeMeshes);
    useLitModelShader(*this, cubeShader.get(), frame);
    cubeShader->setMat4("model", model);
    cityModel->drawNamed(cubeShader.get(), cubeMeshes);

    // floorOffset puts the floor 0.56 below the origin.
    drawLogoFloor(floorShader.get(), floorQuad, frame.projection, frame.view, camera.position, floorOffset,
                  rtTextures[skyTarget], assetTextureAt(assetTextures, logoAsset));
    // Behind the models: the sky's GL_LEQUAL fills only what stayed at the far plane.
    drawOwnSky(sky, frame.projection, camera);

    // Runs last, on the image now in the scene framebuffer.
    finishWarehouseFrame(finish, {dofShader.get(), passThroughShader.get()}, screenQuad, applyDof, fbos, rtTextures,
                         assetTextures);
}

void ModelCameraWarehouseScene::bindTextures(std::vector<GLuint> assetTextures) {
    bindWarehouseTextures(*this, texturesToBind, assetTextures);
}

void ModelCameraWarehouseScene::hotReload() { reloadWarehouseScene(*this); }

GLuint ModelCameraWarehouseScene::loadCubemap(std::vector<std::string> faces) { return loadRgbCubemap(faces); }

const ModelCamera* ModelCameraWarehouseScene::selectedCamera() const {
    // Null when the second model is absent or the index is negative, and also when it is too
    // large; for example, index 3 with three cameras gives null.
    if (!statueModel || selectedCameraIndex < 0) return nullptr;
    const auto index = static_cast<std::size_t>(selectedCameraIndex);
    return index < statueModel->cameras.size() ? &statueModel->cameras[index] : nullptr;
}

void ModelCameraWarehouseScene::applySelectedCamera() {
    // An out-of-range selection leaves the camera unchanged.
    if (const ModelCamera* selected = selectedCamera()) camera.applyModelCamera(*selected);
}

std::string ModelCameraWarehouseScene::selectedCameraName() {
    const ModelCamera* selected = selectedCamera();
    // The empty string means no camera is selected, though a camera whose own name is empty looks
    // the same.
    return selected ? selected->name : "";
}

int ModelCameraWarehouseScene::lastCameraIndex() {
    // Gives -1 when the model is absent or has no cameras; for example, four cameras give 3.
    return statueModel ? static_cast<int>(statueModel->cameras.size()) - 1 : -1;
}

void ModelCameraWarehouseScene::setFixedLights(Shader* shader, glm::vec3* pointLightPositions) {
    ::setFixedLights(*this, shader, pointLightPositions);
}
