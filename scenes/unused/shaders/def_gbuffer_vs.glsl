#version 330 core
// The geometry pass of the g-buffer scenes (the g-buffer warehouse, and the deferred shading scene
// as "ds_gbuffer_vs.glsl"): world position, normal and texture coordinate of each model vertex.
// "model", "view", "projection": set by the geometry pass.
layout (location = 0) in vec3 aPos;
layout (location = 1) in vec3 aNormal;
layout (location = 2) in vec2 aTexCoords;

out vec3 FragPos;
out vec3 Normal;
out vec2 TexCoords;

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

void main()
{
    vec4 world = model * vec4(aPos, 1.0);
    FragPos = world.xyz;
    Normal = transpose(inverse(mat3(model))) * aNormal;
    TexCoords = aTexCoords;
    gl_Position = projection * view * world;
}
