/*
 * Builds eight morph meshes from the model's consecutive pose meshes at init, with each vertex
 * carrying the position and normal of two poses. Each frame draws one of those meshes with the
 * dancer program, which gets a mix weight and two frame numbers from sync tracks. init loads the
 * programs and the model, builds the poses, prints its reports, then sets the effect flags and
 * places the quaternion camera; render reads all of these, so init must run first. A frame draws a
 * background picture into render target 1, then the dancer over it in the main pass, then the
 * shared composite and the dancer chain with the SuperGlitch effect.
 */
#include "scenes/unused/pose_morph_dancer_scene.h"

#include <cmath>
#include <iostream>
#include <optional>

#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/base/dancer_room_pieces.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/base/track_choice.h"
#include "scenes/unused/dancer_variant_pieces.h"
#include "scenes/unused/warehouse_family.h"
#include "sync/part_selection.h"
#include "sync/sync_tracks.h"

namespace {
// Asset indices bound every frame; the first three are also the background program's samplers.
const std::vector<int> texturesToBind{5, 6, 7, 37};
// Sampler names come from the position in this array, so 5, 6 and 7 become texChannel0,
// texChannel1 and texChannel2 in that order.
constexpr std::array<int, 3> backgroundImages{5, 6, 7};
// One index picks both the framebuffer the background is drawn into and the texture the main pass
// reads it back from.
constexpr int backgroundTarget = 1;
constexpr glm::vec4 sceneClearColour{0.1f, 0.1f, 0.15f, 1.0f};
constexpr glm::vec3 cameraPosition{1.98703f, 4.25783f, -11.2162f};
constexpr glm::vec3 eyeOffset{0.0f, 0.0f, -3.529f};
constexpr glm::vec3 dancerOffset{0.0f, -1.477f, 0.0f};
constexpr float dancerScale = 1.5f;
constexpr float startTurnDegrees = 160.0f;
// At part time 0 the dancer faces 160 degrees; after 5 seconds it faces 160 + 40 * 5 = 360
// degrees.
constexpr float turnDegreesPerSecond = 40.0f;
// What the report prints for the bounds of the vertex positions, which nothing measures.
constexpr float unmeasuredMinimum = 999.9f;
constexpr float unmeasuredMaximum = -999.9f;

// Vertex i of the first mesh beside vertex i of the second, for every vertex of the first; none
// when the second has fewer vertices, which would be read past its end.
std::optional<std::vector<SimpleVertex>> posePairs(const Mesh& from, const Mesh& to) {
    // Pairs are taken by index, so the second mesh must have at least as many vertices; any extra
    // vertices of the second are ignored.
    if (to.vertices.size() < from.vertices.size()) return std::nullopt;
    std::vector<SimpleVertex> pairs;
    pairs.reserve(from.vertices.size());
    // Each pair lists the first mesh's position and normal, then the second's, in that order.
    for (std::size_t i = 0; i < from.vertices.size(); ++i)
        pairs.push_back({from.vertices[i].position, from.vertices[i].normal, to.vertices[i].position,
                         to.vertices[i].normal});
    return pairs;
}

// A frame track as the int the vertex program gets: truncated toward zero; NaN or beyond an
// int's range sends 0.
int frameNumber(float track) {
    constexpr float intLimit = 2147483520.0f;  // the largest float below 2^31
    // The test is negated so that NaN, for which every comparison is false, also lands in the 0
    // case; for example 3.9 gives 3, -3.9 gives -3 and 3e10 gives 0.
    if (!(std::fabs(track) <= intLimit)) return 0;
    return static_cast<int>(std::trunc(track));
}

// Six lines: a min line then a max line for x, then y, then z, each pair showing the same two
// fixed values.
void printUnmeasuredBounds() {
    for (const char axis : {'x', 'y', 'z'})
        std::cout << "min " << axis << ":" << unmeasuredMinimum << "\n"
                  << "max " << axis << ":" << unmeasuredMaximum << "\n";
}
}  // namespace

// Every call rebuilds all five programs whatever the flag, and assigning to each pointer deletes
// the former program; the four full-screen programs share one vertex stage.
void PoseMorphDancerScene::loadShaders(bool) {
    const char* const quadVertex = "./shaders/screenquad_vtx.glsl";
    dancerShader =
        std::make_unique<Shader>("./shaders/modelload_dancer_vtx.glsl", "./shaders/dancer_flat_fs.glsl", "", true);
    passThroughShader = std::make_unique<Shader>(quadVertex, "./shaders/none3.fs", "", true);
    dofShader = std::make_unique<Shader>(quadVertex, "./shaders/screenquad4_dof_fs.glsl", "", true);
    backgroundShader = std::make_unique<Shader>(quadVertex, "./shaders/corvanel_dancer.fs", "", true);
    quadShader = std::make_unique<Shader>(quadVertex, "./shaders/screenquad_fs.glsl", "", true);
}

void PoseMorphDancerScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    // The model must be loaded before buildPoses and the report, because both read its meshes.
    dancerModel = loadDancerModel();
    buildPoses();
    printMeshReport(*dancerModel);
    printUnmeasuredBounds();
    applyBloom = true;
    applyFxaa = true;
    setUpDancerVariant(*this);
    quatCamera.setPosition(cameraPosition);
}

// One material for every pose: Mesh01's, drawn lit rather than solid.
void PoseMorphDancerScene::buildPoses() {
    // A mesh missing from the model stays null here and only skips the poses that use it.
    std::array<Mesh*, dancerPoseCount> meshes{};
    for (int k = 0; k < dancerPoseCount; ++k) meshes[k] = dancerModel->getMeshByName(dancerMeshName(k));
    // The fallback, used only when the first mesh is missing; is_solid is then cleared on
    // whichever material is kept.
    Material material{"", glm::vec3(0.0f), 0.0f, false};
    if (meshes[0]) material = meshes[0]->material;
    material.is_solid = false;

    for (int k = 0; k < poseCount; ++k) {
        // Pose k needs meshes k and k + 1, so a missing mesh at index 2 leaves poses 1 and 2
        // (named Pose2 and Pose3) null.
        if (!meshes[k] || !meshes[k + 1]) continue;
        std::optional<std::vector<SimpleVertex>> pairs = posePairs(*meshes[k], *meshes[k + 1]);
        if (!pairs) continue;
        // The index list comes from the first mesh of the pair; names count from 1, so poses[0] is
        // Pose1.
        poses[k] = std::make_unique<SimpleMesh>(std::move(*pairs), meshes[k]->indices, material,
                                                "Pose" + std::to_string(k + 1));
    }
}

void PoseMorphDancerScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                  std::vector<GLuint> assetTextures) {
    // The camera is updated before any pass reads it.
    quatCamera.update();
    bindTextures(assetTextures);

    // The background is drawn into target 1's framebuffer with the three asset images as its
    // inputs.
    beginBackgroundPass(backgroundShader.get(), fbos[backgroundTarget]);
    for (std::size_t i = 0; i < backgroundImages.size(); ++i) {
        const std::string channel = "texChannel" + std::to_string(i);
        setSampler(backgroundShader.get(), channel.c_str(), assetTextures[backgroundImages[i]]);
    }
    drawFullScreenQuad(screenQuad);

    // The main pass reads the background from the texture of the same target index, so the dancer
    // is drawn over it.
    beginMainPass(quadShader.get(), screenQuad, rtTextures[backgroundTarget], sceneClearColour);
    // The view uses the eye offset, the default camera rotation and unit scale.
    drawDancer(placementMatrix({eyeOffset, defaultCameraRotation, glm::vec3(1.0f)}));

    compositeDancerScene({dofShader.get(), passThroughShader.get()}, screenQuad, applyDof, fbos, rtTextures);
    // The chain passes its buffer and texture iterators to the callback, which applies the glitch
    // and advances them.
    runDancerChain(fbos, rtTextures, assetTextures, [&](int* bufferIterator, int* textureIterator) {
        applyPostEffect(bufferIterator, textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    });
}

// The pose dance:dance_mesh_object chooses (the first without tracks), between its two meshes by
// dance:dance_mix_amount, turning about its vertical axis.
void PoseMorphDancerScene::drawDancer(const glm::mat4& view) {
    // The weight sent as vertex_alpha blends the pose's two meshes.
    const float mix = trackWeight(SyncValues.dance_mix_amount);
    const int fromFrame = frameNumber(SyncValues.dance_from_frame);
    const int toFrame = frameNumber(SyncValues.dance_to_frame);
    // Without sync the first pose is always drawn; with sync the choice may be empty, and then
    // nothing is drawn.
    const std::optional<int> pose = syncActive ? chosenDancerMesh(poseCount) : std::optional<int>(0);
    const float turn = startTurnDegrees + turnDegreesPerSecond * partTime;

    useModelShader(*this, dancerShader.get(), fixedLensFrame(*this, view));
    dancerShader->setFloat("vertex_alpha", mix);
    dancerShader->setInt("vertex_from", fromFrame);
    dancerShader->setInt("vertex_to", toFrame);
    dancerShader->setMat4("model",
                          dancerTurnMatrix(dancerOffset, dancerScale, {object1Rotation.x, turn, object1Rotation.z}));
    // Nothing is drawn when no pose is chosen or the chosen pose was not built.
    if (pose && poses[*pose]) poses[*pose]->draw(dancerShader.get());
}

void PoseMorphDancerScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
