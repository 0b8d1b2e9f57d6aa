#version 330 core
// A program that a scene builds and never draws: the smallest fragment stage that links. The
// city scene's lamp, logo-quad, bloom and depth-debug programs and the billboard particle scene's
// depth-of-field and model programs read this one file under their own names.
out vec4 FragColor;

void main()
{
    FragColor = vec4(1.0);
}
