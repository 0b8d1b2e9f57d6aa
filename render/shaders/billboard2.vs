#version 330 core
// The billboards of parts 9 and 10: a full-screen quad of ScreenQuad::initFullscreen (corners at
// -1 and 1, texture coordinates 0 to 1) placed in the scene as a 2 x 2 square in its own XY plane.
// "model", "view", "projection": the part. Out: TexCoords, and FragPos in world space for the
// point lights of billboard2.fs.
layout (location = 0) in vec2 aPos;
layout (location = 1) in vec2 aTexCoords;

out vec2 TexCoords;
out vec3 FragPos;

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

void main()
{
    vec4 world = model * vec4(aPos, 0.0, 1.0);
    TexCoords = aTexCoords;
    FragPos = world.xyz;
    gl_Position = projection * view * world;
}
