#version 330 core
// The wireframe programs' geometry stage: each triangle passes on with its corners' barycentric
// coordinates ("Barycentric", (1, 0, 0), (0, 1, 0), (0, 0, 1)), from which the fragment stage
// finds its edges, pushed out along its world-space face normal by "dancer_explode" world units
// (0: in place), so the triangles fly apart as the track rises.
// "dancer_explode": dance:dance_explode (parts 5 and 9); "view", "projection": the parts.
// In: the block of modelload_geo_vtx.glsl (modelload_skull_wf_vtx.glsl writes the same); out:
// FragPos (moved with the push), Normal, TexCoords, TBN and Barycentric.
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
out vec3 Barycentric;

uniform mat4 view;
uniform mat4 projection;
uniform float dancer_explode;

void main()
{
    vec3 faceNormal = cross(vertexData[1].FragPos - vertexData[0].FragPos, vertexData[2].FragPos - vertexData[0].FragPos);
    float area = length(faceNormal);
    // A degenerate triangle has no normal: it stays in place rather than sending NaN corners on.
    vec3 push = area > 0.0 ? faceNormal * (dancer_explode / area) : vec3(0.0);
    vec4 clipPush = projection * view * vec4(push, 0.0);

    for (int corner = 0; corner < 3; ++corner) {
        gl_Position = gl_in[corner].gl_Position + clipPush;
        FragPos = vertexData[corner].FragPos + push;
        Normal = vertexData[corner].Normal;
        TexCoords = vertexData[corner].TexCoords;
        TBN = vertexData[corner].TBN;
        Barycentric = vec3(corner == 0, corner == 1, corner == 2);
        EmitVertex();
    }
    EndPrimitive();
}
