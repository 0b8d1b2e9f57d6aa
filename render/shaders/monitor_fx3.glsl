#version 410 core
// part 15: 60 layers of logarithmic spiral bands, each twisted a little more than the one below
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

    // Layer i (of n) twists by 0.8 + 0.6 i / n, turns at 0.2 + 0.3 i / n a second and starts
    // 3 i / n further round; its colour is the cosine palette 0.5 + 0.5 cos(2 pi (i / n + 0.1 t +
    // (0, 1/3, 2/3))). Both step evenly from layer to layer: the phase by a sum, the palette's
    // three cosines by turning them as phasors.
    float phase = arms * around + 0.8 * logRadius - 0.2 * time;
    float phaseStep = (0.6 * logRadius - 0.3 * time + 3.0) / float(layers);
    vec3 hueAngle = 2.0 * pi * (0.1 * time + vec3(0.0, 1.0 / 3.0, 2.0 / 3.0));
    vec3 hueCos = cos(hueAngle);
    vec3 hueSin = sin(hueAngle);
    float turnCos = cos(2.0 * pi / float(layers));
    float turnSin = sin(2.0 * pi / float(layers));

    vec3 colour = vec3(0.0);
    for (int i = 0; i < layers; ++i) {
        float f = fract(phase);
        float band = clamp(f / bandEdge, 0.0, 1.0) * clamp((bandWidth + bandEdge - f) / bandEdge, 0.0, 1.0);
        colour = mix(colour, 0.5 + 0.5 * hueCos, band * layerCover);
        phase += phaseStep;
        vec3 nextCos = hueCos * turnCos - hueSin * turnSin;
        hueSin = hueSin * turnCos + hueCos * turnSin;
        hueCos = nextCos;
    }
    FragColor = vec4(colour * smoothstep(0.0, fadeRadius, radius), 1.0);
}
