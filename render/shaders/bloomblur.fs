#version 420  
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform vec2 uDirection;
uniform float uBlurSize;

const float weights[7] = float[](0.0205, 0.0855, 0.232, 0.324, 0.232, 0.0855, 0.0205);

// One direction of a level's separable blur; resolution is the size of the level written.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec2 step = uDirection / resolution * uBlurSize;
    vec4 sum = vec4(0.0);
    for (int k = 0; k < 7; ++k) sum += weights[k] * texture(renderTexture, uv + float(k - 3) * step);
    FragColor = sum;
}
