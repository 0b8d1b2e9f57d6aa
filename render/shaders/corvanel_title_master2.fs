#version 450 core
// part 0: the title picture. A graded background tinted by drifting noise, a ring of circles that
// fills up with the part time and later thins out, grows and fades, two thin moving scan lines and
// drifting dust; over them the four title layers, each mixed in by its alpha times its weight.
// "resolution", "partTime": common uniforms. Scene: the layers "quillmoth_text_logo",
// "presents_text_logo", "corvanel_title0", "corvanel_title1" and their weights "quillmoth_text",
// "presents_text", "title_overlay", "logo_overlay" (0 hides a layer, 1 shows it fully, beyond 1
// the mix runs past it); "iMouse" (pixels) moves the ring's centre and is (0, 0) in the show;
// "fbmTexture" is declared for the scene, not sampled.
out vec4 FragColor;

uniform vec2 resolution;
uniform float partTime;
uniform vec2 iMouse;
uniform sampler2D fbmTexture;
uniform sampler2D quillmoth_text_logo;
uniform sampler2D presents_text_logo;
uniform sampler2D corvanel_title0;
uniform sampler2D corvanel_title1;
uniform float quillmoth_text;
uniform float presents_text;
uniform float title_overlay;
uniform float logo_overlay;

const float pi = 3.14159265;
const float clockRate = 0.5;

const vec3 skyTop = vec3(0.10, 0.07, 0.22);
const vec3 skyBottom = vec3(0.01, 0.01, 0.03);
const vec3 tintCool = vec3(0.55, 0.75, 1.10);
const vec3 tintWarm = vec3(1.15, 0.80, 0.70);

// The complete ring (after 8 s) has 62 circles: 4 x 16 - 2.
const float ringCircles = 62.0;
const float ringRadius = 0.30;    // picture heights
const float circleRadius = 0.011; // picture heights, before growing
const float thinningStart = 16.0;
const float circlesLostPerSecond = 24.0;
const float growthPerSecond = 1.5;
const float fadeStart = 17.481;
const vec3 circleColour = vec3(1.0, 0.62, 0.32);

const float scanLineWidth = 1.2;  // pixels
const float scanLineLight = 0.18;

const float dustCell = 36.0;  // pixels
const float dustShare = 0.35; // of the cells hold a speck
const float dustBrightening = 10.0;

float hash(vec2 p)
{
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}

// Bilinear value noise with smooth steps, two octaves.
float cloud(vec2 p)
{
    float sum = 0.0;
    for (float scale = 1.0; scale < 3.0; scale *= 2.0) {
        vec2 cell = floor(p * scale);
        vec2 f = smoothstep(0.0, 1.0, fract(p * scale));
        float bottom = mix(hash(cell), hash(cell + vec2(1, 0)), f.x);
        float top = mix(hash(cell + vec2(0, 1)), hash(cell + vec2(1, 1)), f.x);
        sum += mix(bottom, top, f.y) / scale;
    }
    return sum / 1.5;
}

vec3 background(vec2 uv, float clock)
{
    vec3 graded = mix(skyBottom, skyTop, uv.y);
    float n = cloud(vec2(uv.x * resolution.x / resolution.y, uv.y) * 3.0 + vec2(clock * 0.3, -clock * 0.1));
    return graded * mix(tintCool, tintWarm, n) * (0.6 + 0.8 * n);
}

// Brightness of the ring at p (picture heights from the ring's centre). Circles are numbered
// clockwise from the top; circle i shows while i is below the count, the newest one growing in.
float ring(vec2 p)
{
    float lateTime = max(partTime - thinningStart, 0.0);
    float count = 4.0 * min(2.0 * partTime, 16.0) - 2.0 - circlesLostPerSecond * lateTime;
    float radius = circleRadius * (1.0 + growthPerSecond * lateTime);
    float fade = 1.0 - clamp(partTime - fadeStart, 0.0, 1.0);
    float slot = fract(0.25 - atan(p.y, p.x) / (2.0 * pi)) * ringCircles;
    float light = 0.0;
    // Grown circles overlap their neighbours: look at a few on each side.
    for (float k = -3.0; k <= 3.0; k += 1.0) {
        float i = mod(floor(slot + 0.5) + k, ringCircles);
        float angle = pi * 0.5 - i * 2.0 * pi / ringCircles;
        float size = radius * clamp(count - i, 0.0, 1.0);
        float d = length(p - ringRadius * vec2(cos(angle), sin(angle)));
        light = max(light, 1.0 - smoothstep(size - 1.5 / resolution.y, size, d));
    }
    return light * fade;
}

float scanLines(float clock)
{
    float y1 = fract(clock * 0.21) * resolution.y;
    float y2 = fract(0.6 - clock * 0.13) * resolution.y;
    float d = min(abs(gl_FragCoord.y - y1), abs(gl_FragCoord.y - y2));
    return scanLineLight * (1.0 - smoothstep(0.0, scanLineWidth, d));
}

// One speck per chosen cell, drifting up and sideways; brighter after 10 s.
float dust(float clock)
{
    vec2 p = gl_FragCoord.xy + vec2(clock * 9.0, clock * 23.0);
    vec2 cell = floor(p / dustCell);
    if (hash(cell) > dustShare) return 0.0;
    vec2 speck = (cell + 0.2 + 0.6 * vec2(hash(cell + 7.1), hash(cell + 3.7))) * dustCell;
    float level = 0.25 + 0.75 * smoothstep(dustBrightening, dustBrightening + 2.0, partTime);
    return level * (0.3 + 0.7 * hash(cell + 1.3)) * (1.0 - smoothstep(0.5, 2.0, length(p - speck)));
}

vec3 layer(vec3 under, sampler2D image, float weight, vec2 uv)
{
    vec4 texel = texture(image, uv);
    return mix(under, texel.rgb, texel.a * weight);
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    float clock = partTime * clockRate;
    vec2 fromCentre = (gl_FragCoord.xy - 0.5 * resolution - iMouse) / resolution.y;

    vec3 colour = background(uv, clock);
    colour += circleColour * ring(fromCentre);
    colour += vec3(scanLines(clock));
    colour += vec3(0.85, 0.9, 1.0) * dust(clock);

    colour = layer(colour, quillmoth_text_logo, quillmoth_text, uv);
    colour = layer(colour, presents_text_logo, presents_text, uv);
    colour = layer(colour, corvanel_title0, title_overlay, uv);
    colour = layer(colour, corvanel_title1, logo_overlay, uv);
    FragColor = vec4(colour, 1.0);
}
