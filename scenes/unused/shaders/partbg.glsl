#version 330 core
// The background of the two particle scenes: a dark blue field under the dot-matrix numbers image,
// split into a grid of 8 cells across and 16 down that light up one by one, with the tape picture
// laid over it faintly and a slow ripple of scan lines. A cell is lit by the engine's blinking
// grid ("matrix", cell (column c, row r from the top) at c + 8 r: the billboard scene sends it)
// and by the brightness of the "matrix" picture at the cell's middle (the instanced scene sends
// a render target); dark gaps part the cells.
// "matrix", "matrixTexture", "numbersTexture", "overlayTexture": the scenes (each sends its own
// share; a sampler a scene does not send reads unit 0, which that scene leaves empty, and adds
// nothing). "time": common uniforms.
in vec2 TexCoords;

out vec4 FragColor;

uniform float matrix[128];
uniform sampler2D matrixTexture;
uniform sampler2D numbersTexture;
uniform sampler2D overlayTexture;
uniform float time;

const vec2 cells = vec2(8.0, 16.0);
const vec3 fieldBottom = vec3(0.02, 0.03, 0.08);
const vec3 fieldTop = vec3(0.05, 0.07, 0.16);
const vec3 cellColour = vec3(1.0, 0.6, 0.25);
const float unlit = 0.12;       // how much of the numbers an unlit cell shows
const float gap = 0.06;         // the dark rim of a cell, as a share of its size
const float overlayShare = 0.25;
const float scanDepth = 0.08;
const float scanLinesPerPixel = 0.7;
const float scanSpeed = 2.0;

float luma(vec3 c)
{
    return dot(c, vec3(0.299, 0.587, 0.114));
}

void main()
{
    vec2 uv = TexCoords;
    vec2 fromTop = vec2(uv.x, 1.0 - uv.y) * cells;
    vec2 cell = clamp(floor(fromTop), vec2(0.0), cells - 1.0);
    vec2 inCell = fromTop - cell;
    int index = int(cell.x) + int(cells.x) * int(cell.y);
    vec2 cellMiddle = vec2(cell.x + 0.5, cells.y - cell.y - 0.5) / cells;
    float light = clamp(matrix[index] + luma(texture(matrixTexture, cellMiddle).rgb), 0.0, 1.0);
    vec2 rim = min(inCell, 1.0 - inCell);
    float inside = smoothstep(0.0, gap, min(rim.x, rim.y));

    vec3 colour = mix(fieldBottom, fieldTop, uv.y);
    vec4 numbers = texture(numbersTexture, uv);
    colour += numbers.rgb * numbers.a * cellColour * mix(unlit, 1.0, light) * inside;
    vec4 overlay = texture(overlayTexture, uv);
    colour += overlay.rgb * overlay.a * overlayShare;
    colour *= 1.0 - scanDepth * (0.5 + 0.5 * sin(gl_FragCoord.y * scanLinesPerPixel + time * scanSpeed));
    FragColor = vec4(colour, 1.0);
}
