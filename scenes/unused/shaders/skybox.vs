#version 330 core
// The sky cube around the camera. The cube's own corner is the look-up direction, and the cube
// lies on the far plane (depth 1), so with GL_LEQUAL it fills only what nothing else covered.
// "projection", "view" (its rotation only): set by every sky pass.
layout (location = 0) in vec3 aPos;

out vec3 direction;

uniform mat4 projection;
uniform mat4 view;

void main()
{
    direction = aPos;
    gl_Position = (projection * view * vec4(aPos, 1.0)).xyww;
}
