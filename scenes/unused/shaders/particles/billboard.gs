#version 330 core
// The billboard program of the noise particle scene: built, never drawn with. Each point passes
// through as it came.
layout (points) in;
layout (points, max_vertices = 1) out;

void main()
{
    gl_Position = gl_in[0].gl_Position;
    EmitVertex();
    EndPrimitive();
}
