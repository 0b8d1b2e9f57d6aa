#version 330 core
// Built by the warehouse and city scenes and drawn by none of them: the smallest program that links.
out vec4 FragColor;

void main()
{
    FragColor = vec4(0.0, 0.0, 0.0, 1.0);
}
