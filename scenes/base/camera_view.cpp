/*
 * Builds the track camera's view. The offset and turns come from RenderParams with non-finite
 * values zeroed, cameraView composes them, and usableFieldOfView guards a projection's angle.
 */
#include "scenes/base/camera_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "render/render_params.h"
#include "scenes/base/track_choice.h"

namespace {
constexpr float fallbackFieldOfView = 45.0f;
}  // namespace

glm::mat4 cameraView(glm::vec3 offset, glm::vec3 rotationDegrees) {
    glm::mat4 view = glm::translate(glm::mat4(1.0f), offset);
    view = glm::rotate(view, glm::radians(rotationDegrees.x), glm::vec3(1.0f, 0.0f, 0.0f));
    view = glm::rotate(view, glm::radians(rotationDegrees.y), glm::vec3(0.0f, 1.0f, 0.0f));
    view = glm::rotate(view, glm::radians(rotationDegrees.z), glm::vec3(0.0f, 0.0f, 1.0f));
    return view;
}

glm::vec3 trackCameraOffset() { return finiteOrZero(RenderParams.cameraOffset); }

glm::vec3 trackCameraRotation() { return finiteOrZero(RenderParams.cameraRotation); }

glm::mat4 trackView() { return cameraView(trackCameraOffset(), trackCameraRotation()); }

// A NaN fails both comparisons and so falls back to 45. A value of 90 stays 90, and 180 gives 45.
float usableFieldOfView(float degrees) { return degrees > 0.0f && degrees < 180.0f ? degrees : fallbackFieldOfView; }
