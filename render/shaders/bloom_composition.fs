#version 420  
out vec4 color;
uniform sampler2D bloom0;
uniform sampler2D bloom1;
uniform sampler2D bloom2;
uniform sampler2D bloom3;
uniform sampler2D bloom4;
uniform sampler2D bloom5;
uniform sampler2D bloom6;
uniform sampler2D lensDirtTexture;
uniform vec2 resolution;
uniform float u_bloom_mix = 0.4;
uniform float u_lens_dirt_intensity = 0.3;
uniform float u_bloom_bright_factor = 1.0;
uniform int u_bloom_type;
uniform bool u_use_lens_dirt = false;

float levelWeight(int k) { return pow(1.0 + float(k), 0.00025); }

void main()
{
    vec2 coord = gl_FragCoord.xy / resolution;
    color = texture(bloom0, coord);

    vec3 levels[6] = vec3[](texture(bloom1, coord).rgb, texture(bloom2, coord).rgb, texture(bloom3, coord).rgb,
                            texture(bloom4, coord).rgb, texture(bloom5, coord).rgb, texture(bloom6, coord).rgb);
    float counts[6] = float[](1.0, 1.0, 1.0, 1.0, 1.0, 1.0);
    float divisorScale = 1.0;
    if (u_bloom_type == 1) {
        counts = float[](2.0, 4.0, 1.0, 1.0, 1.0, 1.0);
        divisorScale = 0.25;
    } else if (u_bloom_type == 2) {
        counts = float[](5.0, 4.0, 3.0, 3.0, 1.0, 1.0);
        divisorScale = 1.15;
    }
    vec3 sum = vec3(0.0);
    float totalWeight = 0.0;
    for (int k = 0; k < 6; ++k) {
        float w = levelWeight(k + 1);
        sum += counts[k] * w * levels[k];
        totalWeight += w;
    }
    vec3 bloom = sum / (totalWeight * divisorScale);

    if (u_use_lens_dirt) {
        vec3 dirt = texture(lensDirtTexture, coord).rgb;
        color.rgb = mix(color.rgb, bloom, clamp(dirt * u_lens_dirt_intensity, 0.0, 1.0));
    } else {
        color.rgb = mix(color.rgb, bloom, u_bloom_mix);
    }
    // An unkeyed bright factor of 0 would raise to an infinite power: it counts as 1. A channel
    // below 0 has no power: it is 0 first, or its NaN would spread through the later passes.
    float brightFactor = u_bloom_bright_factor > 0.0 ? u_bloom_bright_factor : 1.0;
    color.rgb = pow(max(color.rgb, 0.0), vec3(1.0 / brightFactor));
}
