#version 450 core
// part 8: a flat picture that changes with the beat (134 per minute, 32 beats round): random
// shapes for beats 0 to 8, nested triangles 8 to 16, circles 16 to 24, stripes 24 to 32; its hue
// is then turned by 0.35 and its saturation raised by 0.422. The dot-matrix pass samples it.
// "resolution", "partTime": common uniforms. The ray-march pass also sends its camera ("model",
// "modelView", "projection", "invProjection", "invView", "u_clipNear", "u_clipFar", "cameraPos"),
// "u_depth_texture", "u_screen_texture", and the scene "u_obj_ofs", "iMouse", "lcol_1".."lcol_4",
// "u_light_p1".."u_light_p4", "u_light_fade", "testbild_text": the picture is flat and lit by
// nothing, so it reads none of them.
out vec4 FragColor;

uniform vec2 resolution;
uniform float partTime;

const float beatsPerSecond = 134.0 / 60.0;
const float beatsRound = 32.0;
const float beatsPerFamily = 8.0;
const float shiftX = 0.3;
const float hueTurn = 0.35;
const float saturationGain = 0.422;

float hash(float n)
{
    return fract(sin(n * 12.9898) * 43758.5453);
}

// 1 inside the shape, 0 outside, with an edge one pixel wide.
float fill(float distance)
{
    float pixel = 2.0 / min(resolution.x, resolution.y);
    return 1.0 - smoothstep(-pixel, pixel, distance);
}

vec3 palette(float t)
{
    return 0.5 + 0.5 * cos(6.28318 * (t + vec3(0.0, 0.33, 0.67)));
}

// Signed distance of an equilateral triangle of the given size, pointing up.
float triangle(vec2 p, float size)
{
    const float k = sqrt(3.0);
    p.x = abs(p.x) - size;
    p.y = p.y + size / k;
    if (p.x + k * p.y > 0.0) p = vec2(p.x - k * p.y, -k * p.x - p.y) / 2.0;
    p.x -= clamp(p.x, -2.0 * size, 0.0);
    return -length(p) * sign(p.y);
}

float box(vec2 p, vec2 halfSize)
{
    vec2 d = abs(p) - halfSize;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

mat2 turn(float angle)
{
    float c = cos(angle), s = sin(angle);
    return mat2(c, s, -s, c);
}

// Every beat a handful of new circles, boxes and triangles, each swelling with the beat.
vec3 randomShapes(vec2 p, float beat, float pulse)
{
    vec3 colour = vec3(0.0);
    float seed = floor(beat) * 7.0;
    for (int i = 0; i < 5; ++i) {
        float s = seed + float(i) * 1.7;
        vec2 centre = vec2(hash(s) * 2.4 - 1.2, hash(s + 0.3) * 1.6 - 0.8);
        float size = (0.15 + 0.35 * hash(s + 0.6)) * (1.0 + 0.4 * pulse);
        vec2 q = turn(beat + hash(s + 0.9) * 6.28) * (p - centre);
        float kind = hash(s + 1.2) * 3.0;
        float d = kind < 1.0 ? length(q) - size : kind < 2.0 ? box(q, vec2(size * 0.8)) : triangle(q, size);
        colour = mix(colour, palette(hash(s + 1.5)), fill(d));
    }
    return colour;
}

// Rings of triangles inside each other, turning and flowing inwards.
vec3 nestedTriangles(vec2 p, float beat, float pulse)
{
    vec2 q = turn(0.25 * beat) * p;
    float d = triangle(q, 1.0);
    float ring = fract(-d * 4.0 + beat);
    float band = step(0.5, ring);
    return palette(floor(-d * 4.0 + beat) * 0.13) * band * (0.6 + 0.4 * pulse);
}

// Rings that run outwards from two centres and overlap.
vec3 circles(vec2 p, float beat, float pulse)
{
    float a = fract(length(p - vec2(-0.4, 0.0)) * 3.0 - beat);
    float b = fract(length(p - vec2(0.4, 0.0)) * 3.0 - beat);
    float rings = step(0.5, a) + step(0.5, b);
    return palette(0.6 + 0.2 * rings) * (rings == 1.0 ? 1.0 : 0.25) * (0.6 + 0.4 * pulse);
}

// Slanting stripes that slide with the beat and widen on it.
vec3 stripes(vec2 p, float beat, float pulse)
{
    float s = fract((p.x + p.y * 0.5) * 2.5 + beat * 0.5);
    float band = step(0.5 - 0.2 * pulse, s);
    return palette(0.3 + 0.25 * floor((p.x + p.y * 0.5) * 2.5 + beat * 0.5)) * band;
}

#include "hsv.glsl"

void main()
{
    vec2 p = (2.0 * gl_FragCoord.xy - resolution) / min(resolution.x, resolution.y);
    p.x += shiftX;
    float beat = mod(partTime * beatsPerSecond, beatsRound);
    float pulse = 1.0 - fract(beat);

    vec3 colour;
    int family = int(beat / beatsPerFamily);
    if (family == 0) colour = randomShapes(p, beat, pulse);
    else if (family == 1) colour = nestedTriangles(p, beat, pulse);
    else if (family == 2) colour = circles(p, beat, pulse);
    else colour = stripes(p, beat, pulse);

    vec3 hsv = rgbToHsv(colour);
    hsv.x = fract(hsv.x + hueTurn);
    hsv.y = clamp(hsv.y + saturationGain, 0.0, 1.0);
    FragColor = vec4(hsvToRgb(hsv), 1.0);
}
