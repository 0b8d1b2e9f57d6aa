#version 450 core
// part 16: the intro image brightened and darkened by drifting value noise, crossed by two thin
// black lines that sweep across it.
// "korrel_logo": the intro image (scene); "resolution", "time" (music seconds): common uniforms.
out vec4 FragColor;

uniform sampler2D korrel_logo;
uniform vec2 resolution;
uniform float time;

const float baseLevel = 0.65;
const int octaves = 5;
const float baseFrequency = 4.0;
const vec2 drift = vec2(-0.1, 0.02);
const float depthDrift = 0.1;
const float lineWidth1 = 0.002;
const float lineWidth2 = 0.01;

float hash(vec3 p)
{
    p = fract(p * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yxz + 33.33);
    return fract((p.x + p.y) * p.z);
}

// Trilinear value noise in [0, 1] with smooth steps between lattice points.
float valueNoise(vec3 p)
{
    vec3 cell = floor(p);
    vec3 f = fract(p);
    vec3 s = f * f * (3.0 - 2.0 * f);
    float n000 = hash(cell), n100 = hash(cell + vec3(1, 0, 0));
    float n010 = hash(cell + vec3(0, 1, 0)), n110 = hash(cell + vec3(1, 1, 0));
    float n001 = hash(cell + vec3(0, 0, 1)), n101 = hash(cell + vec3(1, 0, 1));
    float n011 = hash(cell + vec3(0, 1, 1)), n111 = hash(cell + vec3(1, 1, 1));
    return mix(mix(mix(n000, n100, s.x), mix(n010, n110, s.x), s.y),
               mix(mix(n001, n101, s.x), mix(n011, n111, s.x), s.y), s.z);
}

// Octave weights 1, 1/2 ... 1/16, each sample remapped to 0.8 v + 0.08.
float fractalNoise(vec3 p)
{
    float sum = 0.0;
    float weight = 1.0;
    float frequency = baseFrequency;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * (0.8 * valueNoise(p * frequency) + 0.08);
        weight *= 0.5;
        frequency *= 2.0;
    }
    return sum;
}

void main()
{
    vec2 u = gl_FragCoord.xy / resolution;
    vec3 p = vec3(u.x * resolution.x / resolution.y + drift.x * time, u.y + drift.y * time, depthDrift * time) * 0.5;
    vec3 colour = texture(korrel_logo, u).rgb * (baseLevel + fractalNoise(p));

    float t = 10.0 + 2.0 * time;
    float line1 = sin(u.x + cos(t * sin(u.x) * 2.0));
    float line2 = cos(u.x + sin(t));
    if ((line1 > 0.0 && line1 < lineWidth1) || (line2 > 0.0 && line2 < lineWidth2 && line1 > 0.0))
        colour = vec3(0.0);
    FragColor = vec4(colour, 1.0);
}
