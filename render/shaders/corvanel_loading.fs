#version 410 core
out vec4 FragColor;

in vec2 TexCoords;

uniform sampler2D loadingTexture;
uniform float progress;
uniform float maxSteps;
uniform vec2 resolution;

void main()
{
    vec2 p = gl_FragCoord.xy / resolution;
    vec3 colour = texture(loadingTexture, p).rgb;

    // The bar grows from the middle; the last step reaches 0.47 of the width on either side.
    float halfWidth = 0.47 * progress / (maxSteps - 1.0);
    if (abs(p.y - 0.21) < 0.02 && abs(p.x - 0.5) < halfWidth)
        colour = vec3(0.7);

    FragColor = vec4(colour, 1.0);
}
