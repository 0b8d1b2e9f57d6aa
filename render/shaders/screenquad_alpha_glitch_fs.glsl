#version 330 core
// Lays part 13's dancer layer over the room (the scene blends by the alpha written here): the
// layer, colour and alpha, times 1 - 3.5 m1 - 3.5 m2 - w. m1 and m2 are rectangular blocks, cut
// where a simplex noise of the column and one of the row both fall below a threshold, drawn anew
// 20 and 25 times a second on two grids; inside a block the factor turns negative, so with the
// blend the dancer's pixels flash bright there. w darkens fine scanlines, (sin(1200 y) + 1) / 2 x
// (0.15 + 0.2 s). s = smoothstep(1.5, 3, 3 - (time mod 3)) makes the glitch peak once every three
// seconds: it thickens the scanlines and lets blocks appear at all (none while s is 0).
// "texChannel0": the dancer layer (precalc target); "time": the music time; both set by the
// scene. "resolution" is sent too and not read.
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D texChannel0;
uniform float time;

const float glitchPeriod = 3.0;
const float blockWeight = 3.5;
const float scanlineRate = 1200.0;
const float scanlineDepth = 0.15;
const float scanlinePeakDepth = 0.2;
// Blocks appear where both noises fall below this at the glitch's peak (noise about -1 to 1).
const float peakThreshold = -0.3;
const float quietThreshold = -1.5;
// Columns and rows of each block grid, and how often each is drawn anew.
const vec2 firstGrid = vec2(24.0, 16.0);
const float firstRate = 20.0;
const vec2 secondGrid = vec2(9.0, 40.0);
const float secondRate = 25.0;
// Spreads whole cell numbers over the noise, away from its lattice.
const float cellSpread = 0.37;

#include "simplex_noise_2d.glsl"

// 1 inside a block of the grid at this moment, else 0.
float blockMask(vec2 grid, float rate, float threshold, float seed)
{
    vec2 cell = floor(TexCoords * grid);
    float moment = floor(time * rate) + seed;
    // Most columns miss: their row's noise is not worth working out.
    if (simplexNoise(vec2(cell.x * cellSpread, moment)) >= threshold) return 0.0;
    return float(simplexNoise(vec2(moment, cell.y * cellSpread + seed)) < threshold);
}

void main()
{
    float s = smoothstep(1.5, 3.0, glitchPeriod - mod(time, glitchPeriod));
    float threshold = mix(quietThreshold, peakThreshold, s);
    float m1 = blockMask(firstGrid, firstRate, threshold, 0.0);
    float m2 = blockMask(secondGrid, secondRate, threshold, 57.0);
    float w = (sin(scanlineRate * TexCoords.y) + 1.0) * 0.5 * (scanlineDepth + scanlinePeakDepth * s);
    FragColor = texture(texChannel0, TexCoords) * (1.0 - blockWeight * m1 - blockWeight * m2 - w);
}
