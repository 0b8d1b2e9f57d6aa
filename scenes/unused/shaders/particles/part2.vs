#version 330 core
// The noise particles as points: each sized by its distance from the camera and faded over its
// last second of life.
// Attribute 0: position, attribute 1: colour with the remaining life (seconds) in alpha
// (ParticleRenderer). "MVP" (model-view-projection) and "gCameraPos" (the camera in the
// particles' space; their model only moves them by the object offset, 0 in the scene): the scene.
layout (location = 0) in vec3 position;
layout (location = 1) in vec4 color;

uniform mat4 MVP;
uniform vec3 gCameraPos;

out vec4 particleColor;

const float sizeAtOneUnit = 24.0;  // pixels across, one unit from the camera
const float smallestSize = 1.0;
const float largestSize = 48.0;
const float nearestDistance = 0.05;
const float fadeSeconds = 1.0;

void main()
{
    gl_Position = MVP * vec4(position, 1.0);
    float distance = max(length(position - gCameraPos), nearestDistance);
    gl_PointSize = clamp(sizeAtOneUnit / distance, smallestSize, largestSize);
    // Life runs out (and may be below 0 until the pool drops the particle): fade it away.
    particleColor = vec4(color.rgb, clamp(color.a / fadeSeconds, 0.0, 1.0));
}
