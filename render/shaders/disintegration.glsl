#version 410 core
// The disintegration effect of the dot-matrix test scene, which builds it and never draws with it:
// the smallest program that links, black everywhere.
out vec4 FragColor;

void main()
{
    FragColor = vec4(0.0, 0.0, 0.0, 1.0);
}
