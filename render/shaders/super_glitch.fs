#version 440 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform float time;
uniform float glitch_amount;

#include "simplex_noise_2d.glsl"

float rand(vec2 p)
{
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

// Rows tear sideways by a noise that drifts with time; glitch_amount blends it in.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 picture = texture(renderTexture, uv);
    if (glitch_amount == 0.0) {
        FragColor = picture;
        return;
    }
    float n = max(0.0, simplexNoise(vec2(time, uv.y * 0.3)) - 0.3) / 0.7;
    n += (simplexNoise(vec2(time * 10.0, uv.y * 2.4)) - 0.5) * 0.15;
    float x = uv.x - n * n * 0.25;
    vec4 p = texture(renderTexture, vec2(x, uv.y));
    p.rgb = mix(p.rgb, vec3(rand(vec2(uv.y * time))), n * 0.3);
    if (floor(mod(gl_FragCoord.y * 0.25, 2.0)) == 0.0)
        p.rgb *= 1.0 - 0.15 * n;
    p.g = mix(p.r, texture(renderTexture, vec2(x + 0.05 * n, uv.y)).g, 0.25);
    p.b = mix(p.r, texture(renderTexture, vec2(x - 0.05 * n, uv.y)).b, 0.25);
    FragColor = clamp(mix(picture, p, glitch_amount), 0.0, 10.0);
}
