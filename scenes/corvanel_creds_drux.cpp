/*
 * Sets up the Drux credits part as data, handing one CreditsLook to the CreditsScene base.
 */
#include "scenes/corvanel_creds_drux.h"

namespace {
// Leaves the camera position unset (std::nullopt), unlike Brastel's fixed one, and asks for
// DepthCopy::WithDepthOfField.
const CreditsLook druxLook{
    .modelKey = "drux",
    .backgroundFragment = "./shaders/corvanel_creds_drux.fs",
    .backgroundSamplers = {{"drux_overlay", 21}},
    .texturesToBind = {21, 22, 37},
    .clearColour = {0.1f, 0.1f, 0.1f, 1.0f},
    .texts = {{"TextMesh", {{0.2f, 0.28f, 0.0f}, glm::vec3(0.0f), glm::vec3(0.759f)}}},
    .culling = TextCulling::BackFaces,
    .coneMesh = "LightConeMesh",
    .coneChannel = ConeChannel::Green,
    .cameraPosition = std::nullopt,
    .depthCopy = DepthCopy::WithDepthOfField,
};
}  // namespace

CorvanelCredsDrux::CorvanelCredsDrux() : CreditsScene(druxLook) {}

CorvanelCredsDrux credsDruxScene;
