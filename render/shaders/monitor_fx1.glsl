#version 410 core
// part 15: a field of thin square slabs lying flat, repeated across, up and along the view,
// ray-marched from a camera that sways from side to side with sin(0.5 t) and turns with it. Each slab takes its
// colour from a cosine palette by its distance and its place in the field, the palette shifting
// with the time; the far field fades into a dark tint of it, and the picture brightens towards
// its left and right edges.
// "resolution", "time" (music seconds): common uniforms.
out vec4 FragColor;

uniform vec2 resolution;
uniform float time;

const int steps = 48;
const float farDistance = 30.0;
const float hitTolerance = 0.002;     // per unit of distance travelled
const vec3 slabHalfSize = vec3(0.35, 0.025, 0.35);
const vec3 spacing = vec3(1.0, 0.8, 1.0);
const float focalLength = 1.5;
const float swayReach = 0.4;
const float swayTurn = 0.35;          // radians of turn at the widest sway
const float fogDensity = 0.08;
const float edgeBoost = 0.8;
const float pi = 3.14159265;
const vec3 lightDirection = vec3(0.48, 0.8, -0.36);

// The palette a + b cos(2 pi (c x + d)).
vec3 palette(float x)
{
    return vec3(0.5) + vec3(0.5) * cos(2.0 * pi * (vec3(1.0) * x + vec3(0.0, 0.33, 0.67)));
}

float slabField(vec3 p)
{
    vec3 q = p;
    q = mod(q + 0.5 * spacing, spacing) - 0.5 * spacing;
    vec3 d = abs(q) - slabHalfSize;
    return length(max(d, 0.0)) + min(max(d.x, max(d.y, d.z)), 0.0);
}

vec3 slabNormal(vec3 p)
{
    const vec2 e = vec2(1e-3, -1e-3);
    return normalize(e.xyy * slabField(p + e.xyy) + e.yyx * slabField(p + e.yyx) + e.yxy * slabField(p + e.yxy) +
                     e.xxx * slabField(p + e.xxx));
}

void main()
{
    vec2 uv = (2.0 * gl_FragCoord.xy - resolution) / resolution.y;
    float sway = sin(0.5 * time);
    vec3 origin = vec3(0.5 + swayReach * sway, 0.4, 0.0);
    float turn = swayTurn * sway;
    vec3 ray = normalize(vec3(uv, focalLength));
    ray.xz = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * ray.xz;

    float travelled = 0.0;
    bool hit = false;
    for (int i = 0; i < steps && travelled < farDistance; ++i) {
        float d = slabField(origin + ray * travelled);
        if (d < hitTolerance * max(travelled, 1.0)) {
            hit = true;
            break;
        }
        travelled += d;
    }

    float shift = 0.1 * time;
    vec3 colour = 0.15 * palette(shift + 0.5);
    if (hit) {
        vec3 p = origin + ray * travelled;
        float cell = dot(floor(p / spacing + 0.5), vec3(0.13, 0.21, 0.07));
        float light = 0.3 + 0.7 * max(dot(slabNormal(p), normalize(lightDirection)), 0.0);
        float fog = exp(-fogDensity * travelled);
        colour = mix(colour, palette(shift + 0.03 * travelled + cell) * light, fog);
    }
    float edge = abs(uv.x) * resolution.y / resolution.x;
    FragColor = vec4(colour * (1.0 + edgeBoost * edge * edge), 1.0);
}
