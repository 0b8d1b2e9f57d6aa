#version 330 core
// The light boxes of the deferred shading scene, built and never drawn: the smallest vertex
// stage that links.
void main()
{
    gl_Position = vec4(0.0, 0.0, 0.0, 1.0);
}
