#version 410 core
// Part 15: 60 layers of logarithmic spiral bands, each twisted a little more than the one below
// and turning at its own speed, in colours that cycle with the layer and the time, around a centre
// that wanders; the picture fades to black towards the centre.
// "resolution", "time" (music seconds): common uniforms.
out vec4 FragColor;

uniform vec2 resolution;
uniform float time;

const int layers = 60;
const float pi = 3.14159265;
const float wanderReach = 0.4;
const float arms = 3.0;
const float bandWidth = 0.04;
const float bandEdge = 0.015;
const float layerCover = 0.7;     // how much a band hides the layers below it
const float fadeRadius = 0.6;     // fully bright from here outwards

vec3 cyclingColour(float phase)
{
    return 0.5 + 0.5 * cos(2.0 * pi * (phase + vec3(0.0, 1.0 / 3.0, 2.0 / 3.0)));
}

void main()
{
    vec2 p = (2.0 * gl_FragCoord.xy - resolution) / resolution.y;
    float wander = time + sin(0.8 * time);
    vec2 centre = wanderReach * vec2(sin(wander), 0.5 * cos(wander));
    vec2 d = p - centre;
    float radius = length(d);
    // The angle in turns.
    float around = atan(d.y, d.x) / (2.0 * pi);
    float logRadius = log(max(radius, 1e-4));

    vec3 colour = vec3(0.0);
    for (int i = 0; i < layers; ++i) {
        float layer = float(i) / float(layers);
        float twist = 0.8 + 0.6 * layer;
        float phase = fract(arms * around + twist * logRadius - time * (0.2 + 0.3 * layer) + 3.0 * layer);
        // Most layers leave a pixel alone: their colour is worked out only where a band lies.
        if (phase > bandWidth + bandEdge) continue;
        float band = smoothstep(0.0, bandEdge, phase) * (1.0 - smoothstep(bandWidth, bandWidth + bandEdge, phase));
        colour = mix(colour, cyclingColour(layer + 0.1 * time), band * layerCover);
    }
    FragColor = vec4(colour * smoothstep(0.0, fadeRadius, radius), 1.0);
}
