/*
 * Sets up the Pelk credits part as data, handing one CreditsLook to the CreditsScene base.
 */
#include "scenes/corvanel_creds_pelk.h"

namespace {
// Unlike the Brastel and Drux looks, this one has two text meshes and two background samplers,
// turns culling off and uses its own cone mesh, PelkLightMesh.
const CreditsLook pelkLook{
    .modelKey = "pelk",
    .backgroundFragment = "./shaders/corvanel_creds_pelk.fs",
    .backgroundSamplers = {{"pelk_overlay", 18}, {"farwander_overlay", 20}},
    .texturesToBind = {18, 19, 20, 37, 41},
    .clearColour = {0.1f, 0.1f, 0.1f, 1.0f},
    .texts = {{"VeskTextMesh", {{0.15f, 0.05f, 0.0f}, {-13.0f, 190.0f, -8.0f}, glm::vec3(0.4f)}},
              {"PelkTextMesh", {{0.24f, 0.08f, 0.0f}, {4.337f, 173.494f, 0.0f}, glm::vec3(0.38f)}}},
    .culling = TextCulling::None,
    .coneMesh = "PelkLightMesh",
    .coneChannel = ConeChannel::Red,
    .cameraPosition = std::nullopt,
    .depthCopy = DepthCopy::WithDepthOfField,
};
}  // namespace

CorvanelCredsPelk::CorvanelCredsPelk() : CreditsScene(pelkLook) {}

CorvanelCredsPelk credsPelkScene;
