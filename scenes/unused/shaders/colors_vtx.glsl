#version 330 core
// The noise particle scene's floor: textured triangles placed by model, view and projection.
// Attribute 0: position, attribute 1: texture coordinate (the floor's buffer). "model", "view",
// "projection": the scene.
layout (location = 0) in vec3 position;
layout (location = 1) in vec2 texCoords;

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

out vec2 TexCoords;
out vec3 inView;  // the distance is taken per fragment: the plane is far wider than it is near

void main()
{
    vec4 placed = view * model * vec4(position, 1.0);
    TexCoords = texCoords;
    inView = placed.xyz;
    gl_Position = projection * placed;
}
