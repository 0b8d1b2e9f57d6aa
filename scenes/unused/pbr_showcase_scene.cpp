#include "scenes/unused/pbr_showcase_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include "render/render_params.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/unused/pbr_model_family.h"
#include "scenes/unused/program_table.h"
#include "scenes/unused/warehouse_family.h"

namespace {
// Until something sets the default camera position it is the origin, the very point looked at.
// There, and straight above or below the target, lookAt finds no sideways direction and gives
// NaN: an eye in front of the model stands in.
constexpr glm::vec3 fallbackEye(0.0f, 0.0f, 3.0f);
constexpr glm::vec3 up(0.0f, 1.0f, 0.0f);

// Whether lookAt from the eye to the target has a sideways direction, as it works it out: the
// direction of sight (NaN when the two coincide) across the up vector.
bool hasSideways(glm::vec3 eye, glm::vec3 target) {
    const glm::vec3 sideways = glm::cross(glm::normalize(target - eye), up);
    return glm::dot(sideways, sideways) > 0.0f;
}
}  // namespace

void PbrShowcaseScene::loadShaders(bool reload) {
    if (reload) {
        modelShader.reset();
        spareShader.reset();
        dofShader.reset();
        passThroughShader.reset();
    }
    modelShader = std::make_unique<Shader>("./shaders/modelload_vtx.glsl", "./shaders/corvanel_default_fs.glsl", "", true);
    passThroughShader = std::make_unique<Shader>(screenQuadVertex, "./shaders/pass_through.glsl", "", true);
    dofShader = std::make_unique<Shader>(screenQuadVertex, "./shaders/screenquad4_dof_fs.glsl", "", true);
}

void PbrShowcaseScene::init(int) {
    initPbrModelScene(*this, showcaseModel, "./objects/cube.obj", false, extraQuad, floorQuad);
}

void PbrShowcaseScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                              std::vector<GLuint> assetTextures) {
    const MeshFrame frame{meshProjection(usableFieldOfView(RenderParams.global_fov)), defaultCameraView(),
                          pointLightPosition};
    beginPbrModelPass(*this, modelShader.get(), frame, assetTextures);
    // The eye of this view, over the one the lights sent.
    modelShader->setVec3("viewPos", eyePosition);
    modelShader->setVec3("u_camera_pos", eyePosition);
    modelShader->setMat4("model", placementMatrix({object1Position, object1Rotation, object1Scale}));
    glDisable(GL_CULL_FACE);
    showcaseModel->draw(modelShader.get());
    finishPbrModelFrame({dofShader.get(), passThroughShader.get()}, screenQuad, applyDof, fbos, rtTextures);
}

glm::mat4 PbrShowcaseScene::defaultCameraView() {
    eyeTarget = glm::vec3(0.0f);
    eyePosition = hasSideways(defaultCameraPosition, eyeTarget) ? defaultCameraPosition : fallbackEye;
    return glm::lookAt(eyePosition, eyeTarget, up) * cameraView(glm::vec3(0.0f), defaultCameraRotation);
}

void PbrShowcaseScene::bindTextures(std::vector<GLuint> assetTextures) {
    bindWarehouseTextures(*this, {}, assetTextures);
}
