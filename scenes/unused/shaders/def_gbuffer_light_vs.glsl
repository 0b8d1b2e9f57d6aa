#version 330 core
// The lighting pass's full-screen quad. It runs with the depth test on right after a depth
// clear, so it lies at depth 0.5, off the far plane where GL_LESS would reject it.
layout (location = 0) in vec3 aPos;
layout (location = 1) in vec2 aTexCoords;

out vec2 TexCoords;

void main()
{
    TexCoords = aTexCoords;
    gl_Position = vec4(aPos.xy, 0.0, 1.0);
}
