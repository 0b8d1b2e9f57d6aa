#version 330 core
// The dancer's pose as it stands: each triangle passed on unchanged, with the interface of
// geom_dancer.glsl so that the same fragment program serves both (no move: ExplodeLength 0).
// "dancer_explode" is sent too and not read.
// In: the block of modelload_geo_vtx.glsl; out: FragPos, Normal, TexCoords, TBN, ExplodeLength.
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

void main()
{
    for (int corner = 0; corner < 3; ++corner) {
        gl_Position = gl_in[corner].gl_Position;
        FragPos = vertexData[corner].FragPos;
        Normal = vertexData[corner].Normal;
        TexCoords = vertexData[corner].TexCoords;
        TBN = vertexData[corner].TBN;
        ExplodeLength = 0.0;
        EmitVertex();
    }
    EndPrimitive();
}
