#version 330 core
// The full-screen quad of the g-buffer scenes' lighting pass ("ds_gbuffer_light_vs.glsl" in the
// deferred shading scene). It runs with the depth test on right after a depth clear, so it lies
// at depth 0.5, off the far plane where GL_LESS would reject it.
layout (location = 0) in vec3 aPos;
layout (location = 1) in vec2 aTexCoords;

out vec2 TexCoords;

void main()
{
    TexCoords = aTexCoords;
    gl_Position = vec4(aPos.xy, 0.0, 1.0);
}
