#pragma once
// The camera of the track-driven parts: a view built from an offset and three turns (degrees),
// and the field of view that a projection may use.
#include <glm/glm.hpp>

// view = T(offset) x Rx x Ry x Rz: the turns act first, then the offset moves the turned world
// (in eye space); no inverse is taken.
glm::mat4 cameraView(glm::vec3 offset, glm::vec3 rotationDegrees);

// The camera tracks camera:cam.x .. cam.z and cam.rx .. cam.rz (degrees), a value that is not
// finite counting as 0.
glm::vec3 trackCameraOffset();
glm::vec3 trackCameraRotation();

// The view of the camera tracks.
glm::mat4 trackView();

// A field of view in degrees that a perspective can be built from: a value at or below 0, at or
// above 180, or NaN gives 45.
float usableFieldOfView(float degrees);
