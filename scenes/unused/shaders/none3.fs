#version 330 core
// Copies a picture unchanged: the pass-through and pre-render copy of the unused scenes.
// "renderTexture": the picture (the scene's copy passes).
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D renderTexture;

void main()
{
    FragColor = texture(renderTexture, TexCoords);
}
