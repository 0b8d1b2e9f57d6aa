#version 330 core
// The vertex stage of the wireframe program (part 9's skull and jaw, part 5's turning object):
// the block "VertexData" of modelload_geo_vtx.glsl for geom_wireframe.glsl, each vertex lifted a
// little along its normal first, so that the wireframe drawn over the same mesh with the depth
// test on is not hidden in its surface.
// "model", "view", "projection": set by the parts for every draw.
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

const float lift = 0.002;  // model units

void main()
{
    float normalLength = length(aNormal);
    vec3 lifted = normalLength > 0.0 ? aPos + aNormal * (lift / normalLength) : aPos;
    vec4 world = model * vec4(lifted, 1.0);
    mat3 frame = mat3(model);
    vertexData.FragPos = world.xyz;
    vertexData.Normal = transpose(inverse(frame)) * aNormal;
    vertexData.TexCoords = aTexCoords;
    vertexData.TBN = mat3(frame * aTangent, frame * aBitangent, vertexData.Normal);
    gl_Position = projection * view * world;
}
