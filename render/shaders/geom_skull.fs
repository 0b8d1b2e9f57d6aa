#version 450 core
// The geometry stage of part 9's flat skull program (a geometry stage in spite of its name):
// each triangle gets its own world-space face normal, the same at its three corners, so that the
// fragment stage shades it as one flat facet; and it is pushed out along that normal by
// "dancer_explode" world units as geom_wireframe.glsl pushes the wireframe, so the wireframe
// stays on the skull as the triangles fly apart.
// "dancer_explode": dance:dance_explode; "view", "projection": the part.
// In: the block of modelload_skull_vtx.glsl; out: FragPos (moved with the push), Normal (the
// face's unit normal) and TexCoords.
layout (triangles) in;
layout (triangle_strip, max_vertices = 3) out;

in SkullCorner {
    vec3 worldPos;
    vec2 texCoords;
} corners[];

out vec3 FragPos;
out vec3 Normal;
out vec2 TexCoords;

uniform mat4 view;
uniform mat4 projection;
uniform float dancer_explode;

void main()
{
    vec3 faceNormal = cross(corners[1].worldPos - corners[0].worldPos, corners[2].worldPos - corners[0].worldPos);
    float area = length(faceNormal);
    // A degenerate triangle has no normal: it is left out rather than shaded with NaN.
    if (area <= 0.0) return;
    vec3 unitNormal = faceNormal / area;
    vec3 push = unitNormal * dancer_explode;
    vec4 clipPush = projection * view * vec4(push, 0.0);

    for (int i = 0; i < 3; ++i) {
        gl_Position = gl_in[i].gl_Position + clipPush;
        FragPos = corners[i].worldPos + push;
        Normal = unitNormal;
        TexCoords = corners[i].texCoords;
        EmitVertex();
    }
    EndPrimitive();
}
