#version 450 core
// The painted background of part 14 (part 13 draws it too, for its hand-over): two painted walls
// take turns behind a ragged diagonal stroke that sweeps back and forth with the part time; the
// paint ripples a little and carries a fine spray grain, both from the RGBA noise; the microphone
// backdrop shades it as an overlay blend by its alpha.
// "bg_01", "bg_02": the two walls; "rgbanoise": RGBA noise; "overlay_texture": the microphone
// backdrop (all set by the scene); "partTime", "resolution": common uniforms.
out vec4 FragColor;

uniform sampler2D rgbanoise;
uniform sampler2D bg_01;
uniform sampler2D bg_02;
uniform sampler2D overlay_texture;
uniform float partTime;
uniform vec2 resolution;

const float sweepRate = 0.4;       // radians of the stroke's swing a second
const float strokeSoftness = 0.08; // half the width of the stroke's edge, in screen fractions
const float strokeRagged = 0.1;
const float rippleScale = 2.0;     // noise repeats across the screen
const float rippleDrift = 0.02;    // screens a second
const float rippleReach = 0.006;
const float grainPixels = 256.0;   // the noise image laid pixel for pixel
const float grainStrength = 0.05;
const float backdropStrength = 0.35;

// Photographic overlay: darkens the darks and lightens the lights of the base by the blend.
vec3 overlayBlend(vec3 base, vec3 blend)
{
    vec3 low = 2.0 * base * blend;
    vec3 high = 1.0 - 2.0 * (1.0 - base) * (1.0 - blend);
    return mix(low, high, step(0.5, base));
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 coarse = texture(rgbanoise, fract(uv * rippleScale + partTime * rippleDrift));
    vec2 paintUv = uv + (coarse.rg - 0.5) * 2.0 * rippleReach;

    float stroke = 0.5 + 0.5 * sin(sweepRate * partTime);
    float along = 0.5 * (uv.x + uv.y) + (coarse.b - 0.5) * strokeRagged;
    float second = smoothstep(stroke - strokeSoftness, stroke + strokeSoftness, along);
    vec3 paint = mix(texture(bg_01, paintUv).rgb, texture(bg_02, paintUv).rgb, second);

    float grain = texture(rgbanoise, fract(gl_FragCoord.xy / grainPixels)).a - 0.5;
    paint = clamp(paint + grain * grainStrength, 0.0, 1.0);

    vec4 backdrop = texture(overlay_texture, uv);
    FragColor = vec4(mix(paint, overlayBlend(paint, backdrop.rgb), backdrop.a * backdropStrength), 1.0);
}
