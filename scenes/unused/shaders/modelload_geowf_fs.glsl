#version 330 core
// The fragment stage of the model-camera warehouse's wireframe program, which it builds and
// never draws: the smallest program that links (the wireframe's Barycentric input is not read).
out vec4 FragColor;

void main()
{
    FragColor = vec4(0.0, 0.0, 0.0, 1.0);
}
