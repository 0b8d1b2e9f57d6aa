#version 330 core
// A logo with its own alpha, for blending over a picture: "texChannel0" as it is. Built by part
// 13 and not drawn.
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D texChannel0;

void main()
{
    FragColor = texture(texChannel0, TexCoords);
}
