#version 330 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform float u_chroma;

const int taps = 50;

// Red for the first taps through green to blue for the last.
vec3 aberrationColor(float f)
{
    float g = 3.0 * f;
    if (g < 0.5) return vec3(1.0, 0.0, 0.0);
    if (g > 2.5) return vec3(0.0, 0.0, 1.0);
    if (g < 1.5) return vec3(1.0 - (g - 0.5), g - 0.5, 0.0);
    return vec3(0.0, 1.0 - (g - 1.5), g - 1.5);
}

// Each tap pulls the coordinate further toward the centre, more so far from it.
void main()
{
    float amount = u_chroma * 0.1;
    vec2 q = gl_FragCoord.xy / resolution;
    vec3 colour = vec3(0.0);
    for (int i = 0; i < taps; ++i) {
        float f = float(i) / float(taps - 1);
        vec2 n = 2.0 * q - 1.0;
        float k = 1.0 - f * amount * 0.1;
        n = mix(n, n * k, length(n) / sqrt(2.0));
        q = n * 0.5 + 0.5;
        colour += texture(renderTexture, q).rgb * aberrationColor(f);
    }
    FragColor = vec4(colour / (float(taps) / 3.0), 1.0);
}
