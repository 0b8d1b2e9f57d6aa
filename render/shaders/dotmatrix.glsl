#version 410 core
// part 8: the picture cut into rows of round dots, each lit with the colour at its centre. The
// number of rows pulses with the beat (134 per minute): each run of 8 beats swells from 1 row to
// 81 in its first 14 % and sinks back over the rest.
// "renderTexture": the picture; "time": the part's seconds; "resolution": render size (scene).
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform float time;
uniform vec2 resolution;

const float beatsPerSecond = 134.0 / 60.0;
const float beatsRound = 32.0;
const float beatsPerSwell = 8.0;
const float peak = 0.14;
const float maxExtraRows = 80.0;
const float dotRadius = 0.5;
const float lift = 0.05;
const float gain = 5.0;

// 0 at the start of a swell, 1 at its peak, back to 0 at its end.
float swell(float t)
{
    if (t < peak) return (t / peak) * (t / peak);
    float fall = 1.0 - (t - peak) / (1.0 - peak);
    return fall * fall;
}

void main()
{
    float beat = mod(time * beatsPerSecond, beatsRound);
    float rows = 1.0 + maxExtraRows * swell(fract(beat / beatsPerSwell));
    vec2 cells = vec2(rows * resolution.x / resolution.y, rows);

    vec2 cell = gl_FragCoord.xy / resolution * cells;
    vec2 centre = (floor(cell) + 0.5) / cells;
    bool inDot = length(fract(cell) - 0.5) < dotRadius;
    vec3 colour = (texture(renderTexture, centre).rgb + lift) * gain;
    FragColor = vec4(inDot ? colour : vec3(0.0), 1.0);
}
