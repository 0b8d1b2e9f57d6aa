#version 330 core
// Built by the model-camera warehouse, the deferred-shading and the second city scenes and drawn
// by none of them: the smallest vertex stage that links.
void main()
{
    gl_Position = vec4(0.0, 0.0, 0.0, 1.0);
}
