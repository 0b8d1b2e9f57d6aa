#version 330 core
// The vertex stage of the model programs with a geometry stage: the same values as
// modelload_vtx.glsl, handed to the geometry stage in the block "VertexData" (declare it there
// as "in VertexData { ... } vertexData[];"), which passes them on to the fragment stage under
// the same names, so a fragment program serves both.
// "model", "view", "projection": set by the mesh parts for every draw.
layout (location = 0) in vec3 aPos;
layout (location = 1) in vec3 aNormal;
layout (location = 2) in vec2 aTexCoords;
layout (location = 3) in vec3 aTangent;
layout (location = 4) in vec3 aBitangent;

out VertexData {
    vec3 FragPos;
    vec3 Normal;
    vec2 TexCoords;
    mat3 TBN;
} vertexData;

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

void main()
{
    vec4 world = model * vec4(aPos, 1.0);
    mat3 normalMatrix = transpose(inverse(mat3(model)));
    vertexData.FragPos = world.xyz;
    vertexData.Normal = normalMatrix * aNormal;
    vertexData.TexCoords = aTexCoords;
    vertexData.TBN = mat3(mat3(model) * aTangent, mat3(model) * aBitangent, vertexData.Normal);
    gl_Position = projection * view * world;
}
