#pragma once
// The yaw and pitch camera every scene holds. Angles in degrees.
#include <glm/glm.hpp>

#include "render/model_camera.h"

class DemoHelper;

class Camera {
public:
    Camera(glm::vec3 position, glm::vec3 worldUp, float yaw, float pitch);
    Camera(float posX, float posY, float posZ, float upX, float upY, float upZ, float yaw, float pitch);

    // Recomputes the direction vectors after the angles or the position changed.
    void update();
    // front from yaw and pitch, then right and up. Any pitch is taken as set; straight up or
    // down keeps the right vector it had.
    void updateVectors();
    // With orbit set, circles the origin with the music time; otherwise the camera's pose
    // rolled by tilt about the x axis.
    glm::mat4 viewMatrix();
    // Takes over a model file's up vector, and its position vector as front (a zero position
    // keeps the front).
    void applyModelCamera(ModelCamera camera);

    DemoHelper* demoHelper;
    glm::vec3 position;
    glm::vec3 front{0.0f, 0.0f, -1.0f};
    glm::vec3 up{0.0f};
    glm::vec3 right{0.0f};
    glm::vec3 worldUp;
    float yaw;
    float pitch;
    float tilt = 0.0f;
    float zoom = 45.0f;
    bool orbit = false;

private:
    void updateRight();
};
