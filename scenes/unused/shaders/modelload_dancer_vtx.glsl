#version 330 core
// The pose-morph dancer's vertex stage: each vertex holds one corner in two poses, and is drawn
// between them by "vertex_alpha" (0 the first pose, 1 the second). When the dance steps back
// ("vertex_to" below "vertex_from") the morph runs the other way, from the second pose to the
// first. The blended normal is renormalised by the fragment stage.
// "vertex_alpha": dance:dance_mix_amount within [0, 1]; "vertex_from", "vertex_to": the frame
// tracks as ints; "model", "view", "projection": the scene.
// Outputs: FragPos (world position), Normal (world normal, not normalised).
layout (location = 0) in vec3 aFromPos;
layout (location = 1) in vec3 aFromNormal;
layout (location = 2) in vec3 aToPos;
layout (location = 3) in vec3 aToNormal;

out vec3 FragPos;
out vec3 Normal;

uniform float vertex_alpha;
uniform int vertex_from;
uniform int vertex_to;
uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

void main()
{
    float weight = clamp(vertex_alpha, 0.0, 1.0);
    if (vertex_to < vertex_from) weight = 1.0 - weight;
    vec4 world = model * vec4(mix(aFromPos, aToPos, weight), 1.0);
    FragPos = world.xyz;
    Normal = transpose(inverse(mat3(model))) * mix(aFromNormal, aToNormal, weight);
    gl_Position = projection * view * world;
}
