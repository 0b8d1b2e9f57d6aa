#version 410 core
// part 15's picture program, built with the screen pictures and never drawn: "renderTexture"
// over the whole target.
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D renderTexture;

void main()
{
    FragColor = texture(renderTexture, TexCoords);
}
