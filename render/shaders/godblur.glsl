#version 140
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform float time;

const int taps = 50;

float hash(vec2 p)
{
    return fract(sin(dot(p, vec2(41.0, 289.0))) * 45758.5453);
}

// Light shafts toward a point above the centre, under a round vignette.
void main()
{
    vec2 c = (gl_FragCoord.xy - 0.5 * resolution) / resolution.y;
    vec2 q = gl_FragCoord.xy / resolution;
    vec3 colour = texture(renderTexture, q).rgb;
    float w = 0.1;
    vec2 dq = (q - vec2(0.5, 0.66)) * 0.99 / float(taps);
    // A random start per pixel hides the banding of the steps.
    q += dq * hash(c + fract(time)) * 8.0;
    for (int i = 0; i < taps; ++i) {
        q -= dq;
        vec3 s = texture(renderTexture, q).rgb * w;
        if (length(s) >= 0.026)
            colour += vec3(1.0, 0.8, 0.7) * 0.0120;
        w *= 0.97;
    }
    colour *= 1.6;
    float t = clamp((1.2 - length(c)) / 0.6, 0.0, 1.0);
    colour *= t * t * (3.0 - 2.0 * t);
    FragColor = vec4(sqrt(clamp(colour, 0.0, 1.0)), 1.0);
}
