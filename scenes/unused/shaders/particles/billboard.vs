#version 330 core
// The billboard program of the noise particle scene: built, never drawn with. The smallest
// stages that link: points passed on unchanged.
layout (location = 0) in vec3 position;

void main()
{
    gl_Position = vec4(position, 1.0);
}
