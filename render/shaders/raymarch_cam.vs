#version 330 core
// The full-screen quad of the ray-marched parts; their fragment programs work from gl_FragCoord.
// "model" (ray-march pass) places the quad: its translation becomes (0, 0, -"near") and its x and y
// scale 2, then y is flipped, so with the identity the quad covers the whole target. "near" is
// never set (0); "far", "modelView" and "projection" are part of the interface and unused here.
layout (location = 0) in vec2 aPos;
layout (location = 1) in vec2 aTexCoords;

uniform mat4 model;
uniform float near;
uniform float far;
uniform mat4 modelView;
uniform mat4 projection;

out vec2 TexCoords;

void main()
{
    mat4 placement = model;
    placement[3].xyz = vec3(0.0, 0.0, -near);
    placement[0][0] = 2.0;
    placement[1][1] = 2.0;
    vec4 position = placement * vec4(aPos, 0.0, 1.0);
    position.y = 1.0 - position.y;
    TexCoords = aTexCoords;
    gl_Position = position;
}
