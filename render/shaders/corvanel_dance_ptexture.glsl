#version 440
// The pattern part 13's dancer wears: a flight down a tunnel of the rippled field
// length(0.2 sin(x - y) + cos(p / 3)) - 0.8, marched in 64 steps from an eye that moves 12 units
// along z a second. The colour comes from two samples of the field just short of the end point,
// weighted dark orange and brown, grows towards -x by (8 - x / 2), is squared, keeps blue at or
// below 0.1, lifts red, and is written with red and blue swapped (blue-violet walls) at 75 %.
// "time": the part's seconds; "resolution": the render size (both set by the scene).
// "renderTexture" is sent too and not read.
out vec4 FragColor;

uniform float time;
uniform vec2 resolution;

const int marchSteps = 64;
const float flightSpeed = 12.0;
const vec3 nearWeight = vec3(0.43, 0.15, 0.1);
const vec3 farWeight = vec3(0.1, 0.05, 0.0);
const float nearBack = 0.1;
const float farBack = 0.5;
const float mostBlue = 0.1;
const float redLift = 1.1;
const float brightness = 0.75;

float field(vec3 p)
{
    return length(0.2 * sin(p.x - p.y) + cos(p / 3.0)) - 0.8;
}

void main()
{
    vec2 uv = (2.0 * gl_FragCoord.xy - resolution) / resolution.y;
    vec3 ray = normalize(vec3(uv, 1.0));
    vec3 p = vec3(0.0, 0.0, flightSpeed * time);
    for (int i = 0; i < marchSteps; ++i) p += ray * field(p);

    vec3 colour = abs(field(p - ray * nearBack) * nearWeight + field(p - ray * farBack) * farWeight);
    colour *= 8.0 - p.x / 2.0;
    colour *= colour;
    colour.b = min(colour.b, mostBlue);
    colour.r *= redLift;
    FragColor = vec4(colour.bgr * brightness, 1.0);
}
