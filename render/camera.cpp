#include "render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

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
    pitch = glm::clamp(pitch, -89.0f, 89.0f);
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

void Camera::applyModelCamera(ModelCamera camera) {
    up = camera.up;
    front = camera.position;
    updateRight();
}

// A front parallel to worldUp has no right vector: the previous one is kept rather than NaN.
void Camera::updateRight() {
    glm::vec3 side = glm::cross(front, worldUp);
    if (glm::dot(side, side) > 1e-12f) right = glm::normalize(side);
}
