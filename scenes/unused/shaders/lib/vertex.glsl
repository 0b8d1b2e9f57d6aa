#version 450 core
// The full-screen quad of the post-effect chain: corners at attribute 0, texture coordinates at
// attribute 1, handed on as TexCoords for the fragment stage.
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aTexCoords;

out vec2 TexCoords;

void main()
{
    TexCoords = aTexCoords;
    gl_Position = vec4(aPos, 0.0, 1.0);
}
