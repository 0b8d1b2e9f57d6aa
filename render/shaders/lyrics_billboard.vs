#version 330 core
// The lyrics strip of part 5: the strip quad of ScreenQuad::initStrip (x from -1 to 1, y from
// -0.125 to 0.125) placed in the scene and seen through the strip's own camera.
// "model", "view", "projection": the scene. Out: TexCoords, u from 0 to 1 along the strip and v
// from 0 to 0.125 across it.
layout (location = 0) in vec2 aPos;
layout (location = 1) in vec2 aTexCoords;

out vec2 TexCoords;

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

void main()
{
    TexCoords = aTexCoords;
    gl_Position = projection * view * model * vec4(aPos, 0.0, 1.0);
}
