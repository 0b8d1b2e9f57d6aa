#version 330 core
// The vertex stage of the physically based model program: world-space position, the world
// normal and an orthonormal tangent frame for the normal and height maps, and the projected
// position.
// "model", "view", "projection": the PBR instancing scene, every frame.
// Outputs: FragPos (world position), Normal (world normal), TexCoords, TBN (world tangent,
// bitangent and normal as columns; a mesh without tangents gives zero tangent and bitangent
// columns, which the fragment stage takes as "no tangent frame").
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

// A zero vector stays zero instead of becoming NaN.
vec3 unit(vec3 v)
{
    float len = length(v);
    return len > 0.0 ? v / len : vec3(0.0);
}

void main()
{
    vec4 world = model * vec4(aPos, 1.0);
    mat3 normalMatrix = transpose(inverse(mat3(model)));
    vec3 normal = unit(normalMatrix * aNormal);
    // The tangent made square to the normal and the bitangent square to both, keeping the
    // mesh's handedness, so the frame stays orthonormal under a scaled model.
    vec3 tangent = unit(mat3(model) * aTangent);
    tangent = unit(tangent - dot(tangent, normal) * normal);
    vec3 meshBitangent = mat3(model) * aBitangent;
    vec3 bitangent = vec3(0.0);
    if (tangent != vec3(0.0) && meshBitangent != vec3(0.0))
        bitangent = cross(normal, tangent) * (dot(cross(normal, tangent), meshBitangent) < 0.0 ? -1.0 : 1.0);
    FragPos = world.xyz;
    Normal = normal;
    TexCoords = aTexCoords;
    TBN = mat3(tangent, bitangent, normal);
    gl_Position = projection * view * world;
}
