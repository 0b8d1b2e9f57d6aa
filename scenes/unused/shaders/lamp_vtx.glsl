#version 330 core
// The city scene's lamp program: built, not drawn; the smallest vertex stage that links.
void main()
{
    gl_Position = vec4(0.0);
}
