#include "render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "render/demo_helper.h"
#include "audio/music.h"

Camera::Camera(glm::vec3 position, glm::vec3 worldUp, float yaw, float pitch)
    : demoHelper(helperInstance()), position(position), worldUp(worldUp), yaw(yaw), pitch(pitch) {
    updateVectors();
}

Camera::Camera(float posX, float posY, float posZ, float upX, float upY, float upZ, float yaw, float pitch)
    : Camera(glm::vec3(posX, posY, posZ), glm::vec3(upX, upY, upZ), yaw, pitch) {}

void Camera::update() {
    updateVectors();
}

void Camera::updateVectors() {
    front = glm::normalize(glm::vec3(cos(glm::radians(yaw)) * cos(glm::radians(pitch)), sin(glm::radians(pitch)),
                                     sin(glm::radians(yaw)) * cos(glm::radians(pitch))));
    updateRight();
    up = glm::normalize(glm::cross(right, front));
}

glm::mat4 Camera::viewMatrix() {
    glm::mat4 view;
    if (orbit) {
        float t = musicTime;
        glm::vec3 eye(sin(t) * 3.5f, 0.0f, cos(t) * 3.5f);
        view = glm::lookAt(eye, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        return glm::rotate(view, glm::radians(t * 4.0f), glm::vec3(1.0f, 0.3f, 0.5f));
    }
    view = glm::lookAt(position, position + front, up);
    return glm::rotate(view, glm::radians(tilt), glm::vec3(1.0f, 0.0f, 0.0f));
}

namespace {
bool hasDirection(const glm::vec3& v) { return glm::dot(v, v) > 1e-12f; }

// Some unit vector at right angles to v.
glm::vec3 perpendicularTo(const glm::vec3& v) {
    const glm::vec3 axis = std::abs(v.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::normalize(glm::cross(v, axis));
}
}  // namespace

void Camera::applyModelCamera(ModelCamera camera) {
    up = camera.up;
    // A camera at the origin gives no direction to look in: the view keeps the front it had.
    if (hasDirection(camera.position)) front = camera.position;
    updateRight();
}

// A front parallel to worldUp has no right vector of its own: the previous one stays. A camera
// that starts out so takes the right vector of its yaw seen level, the limit as the pitch
// approaches straight up or down.
void Camera::updateRight() {
    const glm::vec3 side = glm::cross(front, worldUp);
    if (hasDirection(side)) {
        right = glm::normalize(side);
        return;
    }
    if (hasDirection(right)) return;
    const glm::vec3 level(cos(glm::radians(yaw)), 0.0f, sin(glm::radians(yaw)));
    const glm::vec3 levelSide = glm::cross(level, worldUp);
    right = hasDirection(levelSide) ? glm::normalize(levelSide) : perpendicularTo(front);
}
