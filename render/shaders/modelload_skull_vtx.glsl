#version 330 core
// The vertex stage of part 9's flat skull program: the world position and texture coordinates
// of each corner, handed to geom_skull.fs in the block "SkullCorner", which finds the face's own
// normal from its three corners.
// "model", "view", "projection": set by the part for every draw.
layout (location = 0) in vec3 aPos;
layout (location = 2) in vec2 aTexCoords;

out SkullCorner {
    vec3 worldPos;
    vec2 texCoords;
} corner;

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

void main()
{
    vec4 world = model * vec4(aPos, 1.0);
    corner.worldPos = world.xyz;
    corner.texCoords = aTexCoords;
    gl_Position = projection * view * world;
}
