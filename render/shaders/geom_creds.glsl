#version 330 core
// Assembles the credits' names in the mesh's triangle order: a triangle whose index is at most
// "credits_indices" passes unchanged; every later one is thrown off along the normal of its
// projected (clip-space) triangle, scattered by curl noise and turned about the diagonal, the
// farther the higher its index lies behind the count.
// "credits_indices": the triangles in place (the credits parts, from credz:credits_indices).
// "dancer_explode": set by the credits parts, not read here.
// In: the block of modelload_geo_vtx.glsl; out: FragPos, Normal, TexCoords, TBN unchanged.
layout (triangles) in;
layout (triangle_strip, max_vertices = 3) out;

in VertexData {
    vec3 FragPos;
    vec3 Normal;
    vec2 TexCoords;
    mat3 TBN;
} vertexData[];

out vec3 FragPos;
out vec3 Normal;
out vec2 TexCoords;
out mat3 TBN;

uniform float credits_indices;
uniform float dancer_explode;

const float throwPerTriangle = 0.0025;
const float throwScale = 0.02;
const float turnPerIndex = 0.5;

#include "triangle_throw.glsl"

void main()
{
    vec3 normal = projectedFaceNormal();
    float index = float(gl_PrimitiveIDIn);
    bool inPlace = index <= credits_indices;
    float t = (credits_indices - index) * throwPerTriangle;

    for (int corner = 0; corner < 3; ++corner) {
        vec4 position = gl_in[corner].gl_Position;
        if (!inPlace) {
            vec3 throwOff = normal * (t * throwScale) * (curlNoise(position.xyz) + 2.0 * t);
            position.xyz += turnAboutDiagonal(throwOff, t + turnPerIndex * index);
        }
        gl_Position = position;
        FragPos = vertexData[corner].FragPos;
        Normal = vertexData[corner].Normal;
        TexCoords = vertexData[corner].TexCoords;
        TBN = vertexData[corner].TBN;
        EmitVertex();
    }
    EndPrimitive();
}
