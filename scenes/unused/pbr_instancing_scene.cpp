/*
 * Draws the logo model with the physically based program through the family's set-up, pass start
 * and frame finish, under a view that keeps only the camera's rotation. init then places 5000
 * instances at random and builds their instanced quad buffers, which render never binds. Each
 * frame also stores half the part time and looks up the lens dirt asset.
 */
#include "scenes/unused/pbr_instancing_scene.h"

#include "render/demo_helper.h"
#include "render/postprocess/post_processing.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/unused/asset_texture_lookup.h"
#include "scenes/unused/particle_scene_pieces.h"
#include "scenes/unused/pbr_model_family.h"
#include "scenes/unused/program_table.h"
#include "scenes/unused/warehouse_family.h"
#include "sync/part_selection.h"

namespace {
// The group logo with its physically based texture set, beside the images it names.
const char* const logoModelPath = "./objects/qmlogo_pbr/qmlogo.obj";
const std::vector<int> texturesToBind{8};
// Beyond the asset list: reported once, no lens dirt.
constexpr int lensDirtAsset = 79;
constexpr float fieldOfView = 45.0f;
constexpr int instanceCount = 5000;
constexpr double spread = 7.0;
constexpr float quadHalfSize = 1.0f;
}  // namespace

void PbrInstancingScene::loadShaders(bool reload) {
    if (reload) {
        // With reload, each program is destroyed before its replacement is built; without it,
        // assignment destroys the old one only after the new one exists.
        spareShader.reset();
        pbrShader.reset();
        spareShader2.reset();
        dofShader.reset();
        passThroughShader.reset();
    }
    pbrShader =
        std::make_unique<Shader>("./shaders/modelload_pbr_vtx.glsl", "./shaders/corvanel_default_pbr_fs.glsl", "", true);
    passThroughShader = std::make_unique<Shader>(screenQuadVertex, "./shaders/pass_through.glsl", "", true);
    dofShader = std::make_unique<Shader>(screenQuadVertex, "./shaders/screenquad4_dof_fs.glsl", "", true);
}

void PbrInstancingScene::init(int) {
    initPbrModelScene(*this, showcaseModel, logoModelPath, true, extraQuad, floorQuad);
    instanceOffset = glm::vec3(-1.0f);
    halfPartTime = 0.0f;
    setupInstances();
}

void PbrInstancingScene::setupInstances() {
    for (int i = 0; i < instanceCount; ++i) {
        // Drawn z first, then y, then x.
        const auto z = static_cast<float>(randomDouble(-spread, spread));
        const auto y = static_cast<float>(randomDouble(0.0, spread));
        const auto x = static_cast<float>(randomDouble(-spread, spread));
        particlePositions.emplace_back(x, y, z);
        particleAngles.push_back(randomParticleAngle());
        particleIndices.push_back(0.0f);
    }
    // buildParticleQuad reads all three lists, so it runs only after they hold all 5000 entries.
    buildParticleQuad(*this, quadHalfSize);
}

void PbrInstancingScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                std::vector<GLuint> assetTextures) {
    quatCamera.update();
    // quatCamera is updated, but only camera feeds this frame.
    camera.update();
    // The view turns with the camera but does not move with it.
    const MeshFrame frame{meshProjection(fieldOfView), rotationOnly(camera.viewMatrix()), pointLightPosition};
    beginPbrModelPass(*this, pbrShader.get(), frame, assetTextures);
    // The eye keeps the camera's full position even though the view drops its translation.
    pbrShader->setVec3("u_camera_pos", camera.position);
    // object1Position is ignored, so the model sits at the origin.
    pbrShader->setMat4("model", placementMatrix({glm::vec3(0.0f), object1Rotation, object1Scale}));
    // Back faces stay culled, for this frame and whatever draws next.
    showcaseModel->drawPbr(pbrShader.get());
    // Half the part time, so 3 gives 1.5; it is stored, not used in this frame.
    halfPartTime = partTime / 2.0f;
    lensDirtTexture = assetTextureAt(assetTextures, lensDirtAsset);
    finishPbrModelFrame({dofShader.get(), passThroughShader.get()}, screenQuad, applyDof, fbos, rtTextures);
}

void PbrInstancingScene::bindTextures(std::vector<GLuint> assetTextures) {
    bindWarehouseTextures(*this, texturesToBind, assetTextures);
}

void PbrInstancingScene::hotReload() { reloadWarehouseScene(*this); }
