/*
 * Sets up the Brastel credits part as data: one CreditsLook given to the CreditsScene base.
 */
#include "scenes/corvanel_creds_brastel.h"

namespace {
const CreditsLook brastelLook{
    .modelKey = "brastel",
    .backgroundFragment = "./shaders/corvanel_creds_brastel.fs",
    .backgroundSamplers = {{"brastel_overlay", 15}},
    .texturesToBind = {15, 16, 17, 37},
    .clearColour = {0.1f, 0.1f, 0.15f, 1.0f},
    .texts = {{"TextMesh", {.rotation = creditsObjectRotation}}},
    .culling = TextCulling::BackFaces,
    .coneMesh = "LightConeMesh",
    .coneChannel = ConeChannel::Red,
    .cameraPosition = glm::vec3(0.0f, 0.0f, -1.0f),
    .depthCopy = DepthCopy::EveryFrame,
};
}  // namespace

CorvanelCredsBrastel::CorvanelCredsBrastel() : CreditsScene(brastelLook) {}

// Defined after brastelLook in the same file, so the look is initialised before this constructor
// reads it.
CorvanelCredsBrastel credsBrastelScene;
