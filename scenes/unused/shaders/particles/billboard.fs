#version 330 core
// The billboard program of the noise particle scene: built, never drawn with; white.
out vec4 FragColor;

void main()
{
    FragColor = vec4(1.0);
}
