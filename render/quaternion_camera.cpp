/*
 * Turns a position and a look-at point into projection, view and combined matrices, and in free
 * mode (mode 1) steers the camera by pending amounts. changeHeading, changePitch, move and the
 * mouse handlers only add to the pending heading, pitch and positionDelta. update applies them and
 * rebuilds lookAt one unit ahead of the moved position. It then halves the turns and scales the
 * drift by 0.8, so one input fades out over the following updates. getViewMatrix calls update
 * itself.
 */
#include "render/quaternion_camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

void QuaternionCamera::update() {
    // A look-at point on the position gives no direction: keep the last one, or look down -z
    // when there never was one, so no NaN enters position and look-at.
    glm::vec3 toLookAt = lookAt - position;
    // The test is on the squared length, so a look-at point nearer than 1e-6 to the position
    // counts as lying on it.
    if (glm::dot(toLookAt, toLookAt) > 1e-12f)
        direction = glm::normalize(toLookAt);
    else if (glm::dot(direction, direction) == 0.0f)
        direction = glm::vec3(0.0f, 0.0f, -1.0f);

    // Mode 0 is a fixed box 3 units high and 3 × aspect wide, with depth from -10 to 10; with
    // aspect 16/9, x runs from about -2.67 to 2.67. Modes other than 0 and 1 keep the last
    // projection and skip all motion.
    if (mode == 0) {
        float a = static_cast<float>(aspect);
        projection = glm::ortho(-1.5f * a, 1.5f * a, -1.5f, 1.5f, -10.0f, 10.0f);
    } else if (mode == 1) {
        projection = glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
        // The pitch axis is perpendicular to both direction and up, so pitch tilts the view up or
        // down.
        glm::vec3 axis = glm::cross(direction, up);
        glm::quat pitch_quat = glm::angleAxis(glm::radians(pitch), axis);
        glm::quat heading_quat = glm::angleAxis(glm::radians(heading), up);
        // pitch × heading applies the heading turn first, then pitch.
        glm::quat temp = glm::normalize(pitch_quat * heading_quat);
        direction = temp * direction;
        position += positionDelta;
        lookAt = position + direction;
        // Halving makes a pending turn add up to twice its value over the updates: a heading of 5
        // turns 5, then 2.5, then 1.25, and so on, about 10 degrees in all.
        heading = static_cast<float>(heading * 0.5);
        pitch = static_cast<float>(pitch * 0.5);
        // One forward move of 0.025 drifts 0.025, then 0.02, then 0.016, and so on, 0.125 in all.
        positionDelta = positionDelta * 0.8f;
    }
    view = glm::lookAt(position, lookAt, up);
    model = glm::mat4(1.0f);
    mvp = projection * view * model;
}

// Each call steps free-mode motion and damping once, so calling it as well as update in a frame
// moves and damps twice; the projection and model copies are dropped.
glm::mat4 QuaternionCamera::getViewMatrix() {
    update();
    glm::mat4 projection, view, model;
    getMatrices(projection, view, model);
    return view;
}

void QuaternionCamera::getMatrices(glm::mat4& projection, glm::mat4& view, glm::mat4& model) {
    projection = this->projection;
    view = this->view;
    model = this->model;
}

void QuaternionCamera::setClipping(double near, double far) {
    nearClip = near;
    farClip = far;
}

void QuaternionCamera::setFieldOfView(double degrees) { fieldOfView = degrees; }

void QuaternionCamera::setLookAt(glm::vec3 point) { lookAt = point; }

void QuaternionCamera::setPosition(glm::vec3 point) { position = point; }

void QuaternionCamera::setViewport(int x, int y, int width, int height) {
    viewportX = x;
    viewportY = y;
    viewportWidth = width;
    viewportHeight = height;
    aspect = static_cast<double>(width) / height;
}

void QuaternionCamera::getViewport(int* x, int* y, int* width, int* height) {
    *x = viewportX;
    *y = viewportY;
    *width = viewportWidth;
    *height = viewportHeight;
}

void QuaternionCamera::setMode(int newMode) {
    mode = newMode;
    up = glm::vec3(0.0f, 1.0f, 0.0f);
}

int QuaternionCamera::getMode() { return mode; }

void QuaternionCamera::reset() { up = glm::vec3(0.0f, 1.0f, 0.0f); }

void QuaternionCamera::changeHeading(float degrees) {
    // Each request is clamped: with the default rate of 5, a change of 12 adds only 5.
    degrees = glm::clamp(degrees, -maxHeadingRate, maxHeadingRate);
    // Upside down, a turn to the right is a turn to the left.
    bool upsideDown = (pitch > 90.0f && pitch < 270.0f) || (pitch > -270.0f && pitch < -90.0f);
    heading += upsideDown ? -degrees : degrees;
    // One wrap only: 358 + 5 = 363 becomes 3.
    if (heading > 360.0f)
        heading -= 360.0f;
    else if (heading < -360.0f)
        heading += 360.0f;
}

void QuaternionCamera::changePitch(float degrees) {
    degrees = glm::clamp(degrees, -maxPitchRate, maxPitchRate);
    pitch += degrees;
    if (pitch > 360.0f)
        pitch -= 360.0f;
    else if (pitch < -360.0f)
        pitch += 360.0f;
}

void QuaternionCamera::move(int code) {
    if (mode != 1) return;
    // side is not normalized; its length is the sine of the angle between direction and up, so
    // sideways steps shrink as the camera looks up or down.
    glm::vec3 side = glm::cross(direction, up);
    switch (code) {
        case 0: positionDelta += up * moveScale; break;
        case 1: positionDelta -= up * moveScale; break;
        case 2: positionDelta -= side * moveScale; break;
        case 3: positionDelta += side * moveScale; break;
        case 4: positionDelta += direction * moveScale; break;
        case 5: positionDelta -= direction * moveScale; break;
        case 6: roll = static_cast<float>(roll - 0.05); break;
        case 7: roll = static_cast<float>(roll + 0.05); break;
        default: break;
    }
}

// button and state are ignored; a 100-pixel move to the right of the stored mouse position changes
// heading by -0.1 degrees.
void QuaternionCamera::mouseButtonEvent(int, int, int x, int y) {
    glm::vec3 mouse_delta = glm::vec3(x, y, 0) - mousePosition;
    changeHeading(0.001f * -mouse_delta.x);
    changePitch(0.001f * -mouse_delta.y);
    mousePosition = glm::vec3(x, y, 0);
}

void QuaternionCamera::mouseMoveEvent(int x, int y) {
    // The delta is old minus new at 0.08 degrees per pixel, so x dropping by 100 asks for +8
    // heading, which is clamped to 5. The position is stored even while moveCamera is off, so
    // switching it on causes no jump.
    glm::vec3 mouse_delta = mousePosition - glm::vec3(x, y, 0);
    if (moveCamera) {
        changeHeading(0.08f * mouse_delta.x);
        changePitch(0.08f * mouse_delta.y);
    }
    mousePosition = glm::vec3(x, y, 0);
}
