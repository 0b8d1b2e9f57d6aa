#version 330 core
// A textured quad placed on the screen: the screen quad's corners (attribute 0) moved by "model",
// which leaves them filling the screen at identity; the texture coordinates (attribute 1) passed
// on. Built by part 13 and not drawn.
layout (location = 0) in vec2 aPos;
layout (location = 1) in vec2 aTexCoords;

out vec2 TexCoords;

uniform mat4 model;

void main()
{
    TexCoords = aTexCoords;
    gl_Position = model * vec4(aPos, 0.0, 1.0);
}
