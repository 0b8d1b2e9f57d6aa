#version 330 core
// Draws a texture over the whole target as it is.
// "texChannel0": the picture (the mesh parts' background quad).
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D texChannel0;

void main()
{
    FragColor = texture(texChannel0, TexCoords);
}
