#version 330 core
// The warehouse floor: a screen quad laid flat and spread by "model".
// "model", "view", "projection": set by the floor pass.
// Outputs: TexCoords (-0.5 to 0.5 over the quad), WorldPos.
layout (location = 0) in vec2 aPos;
layout (location = 1) in vec2 aTexCoords;

out vec2 TexCoords;
out vec3 WorldPos;

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

void main()
{
    vec4 world = model * vec4(aPos, 0.0, 1.0);
    TexCoords = aTexCoords;
    WorldPos = world.xyz;
    gl_Position = projection * view * world;
}
