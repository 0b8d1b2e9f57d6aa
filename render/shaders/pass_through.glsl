#version 410 core
// Copies a picture with every channel clamped to [0, 1].
// "renderTexture": the picture (the scene's copy and composite passes).
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D renderTexture;

void main()
{
    FragColor = clamp(texture(renderTexture, TexCoords), 0.0, 1.0);
}
