#version 330 core
// The light boxes of the deferred shading scene, built and never drawn: the smallest fragment
// stage that links.
out vec4 FragColor;

void main()
{
    FragColor = vec4(1.0);
}
