#version 330 core
// part 13's exploding pose: every triangle is thrown off along the normal of its projected
// (clip-space) triangle by dancer_explode x 0.02 x (curl noise of the corner + 2 x dancer_explode),
// the throw turned about the diagonal (1, 1, 1) by dancer_explode + 0.5 x the triangle's index, so
// that neighbours scatter apart. At 0 nothing moves. How far each corner went is passed on, for
// the fragment stage to fade what flew far.
// "dancer_explode": dance:dance_explode (scene).
// In: the block of modelload_geo_vtx.glsl; out: FragPos, Normal, TexCoords, TBN unchanged and
// ExplodeLength, the length of the corner's move in clip units.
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
out float ExplodeLength;

uniform float dancer_explode;

const float throwScale = 0.02;
const float turnPerIndex = 0.5;

#include "triangle_throw.glsl"

void main()
{
    vec3 normal = projectedFaceNormal();
    float turn = dancer_explode + turnPerIndex * float(gl_PrimitiveIDIn);

    for (int corner = 0; corner < 3; ++corner) {
        vec4 position = gl_in[corner].gl_Position;
        // At 0 the throw is nothing: its noise, 18 samples a corner, is not worth computing.
        vec3 move = vec3(0.0);
        if (dancer_explode != 0.0) {
            vec3 throwOff = normal * (dancer_explode * throwScale) * (curlNoise(position.xyz) + 2.0 * dancer_explode);
            move = turnAboutDiagonal(throwOff, turn);
        }
        gl_Position = vec4(position.xyz + move, position.w);
        FragPos = vertexData[corner].FragPos;
        Normal = vertexData[corner].Normal;
        TexCoords = vertexData[corner].TexCoords;
        TBN = vertexData[corner].TBN;
        ExplodeLength = length(move);
        EmitVertex();
    }
    EndPrimitive();
}
