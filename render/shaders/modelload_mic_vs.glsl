#version 330 core
// The vertex stage of the lit model programs: world-space position, normal and tangent frame
// for the fragment stage, and the projected position.
// "model", "view", "projection": set by the mesh parts for every draw.
// Outputs: FragPos (world position), Normal (world normal, not normalised), TexCoords, TBN
// (world tangent, bitangent and normal as columns; a mesh imported without tangents gives zero
// tangent and bitangent columns).
layout (location = 0) in vec3 aPos;
layout (location = 1) in vec3 aNormal;
layout (location = 2) in vec2 aTexCoords;
layout (location = 3) in vec3 aTangent;
layout (location = 4) in vec3 aBitangent;

out vec3 FragPos;
out vec3 Normal;
out vec2 TexCoords;
out mat3 TBN;

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

void main()
{
    vec4 world = model * vec4(aPos, 1.0);
    mat3 normalMatrix = transpose(inverse(mat3(model)));
    FragPos = world.xyz;
    Normal = normalMatrix * aNormal;
    TexCoords = aTexCoords;
    TBN = mat3(mat3(model) * aTangent, mat3(model) * aBitangent, Normal);
    gl_Position = projection * view * world;
}
