#version 410 core
// part 17's background: a home-computer screen. Blue, into which a grid of block digits fades
// from 1 s to 2 s (digits chosen by a turning noise, a bright bar rolling up through them, a
// green glow round every block, every other scan line darker). From 5 s the set is switched off:
// the picture brightens, from 7 s it is squashed to a bright line within 1 / 1.5 s, then the line
// shrinks to a point and fades to the tube's dark grey within 1 s; from 9 s only that grey is
// left. Two thin black lines sweep across it all the time.
// "partTime" (seconds, drives all of the above), "time" (music seconds, the sweeping lines),
// "resolution": common uniforms. "particleTexture" (scene) is the end image, which the dots show;
// the background does not sample it.
out vec4 FragColor;

uniform float partTime;
uniform float time;
uniform vec2 resolution;
uniform sampler2D particleTexture;

const vec3 screenBlue = vec3(62.0, 50.0, 162.0) / 256.0;
const float plainBlueLevel = 0.7;
const vec3 blockBlue = vec3(134.0, 122.0, 222.0) / 256.0;
const vec3 glowGreen = vec3(0.25, 0.9, 0.35);
const vec3 tubeGrey = vec3(0.0859, 0.0937, 0.1328);
const vec2 characters = vec2(40.0, 25.0);
const float barRowsPerSecond = 20.0;
const float scanLineDarkening = 0.75 * 0.5;
const float digitsIn = 1.0;
const float switchOff = 5.0;
const float squashStart = 7.0;
const float squashSeconds = 1.0 / 1.5;
const float shrinkSeconds = 1.0;
const float lineThickness = 0.004;

// 3 x 5 block digits 0 to 9, one bit per block, top row first.
const int glyphs[10] = int[10](31599, 9362, 29671, 29391, 23497, 31183, 31215, 29257, 31727, 31695);

float hash(vec2 p)
{
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

// Smooth noise in [0, 1] over the plane.
float planeNoise(vec2 p)
{
    vec2 corner = floor(p);
    vec2 f = fract(p);
    vec2 s = f * f * (3.0 - 2.0 * f);
    float bottom = mix(hash(corner), hash(corner + vec2(1.0, 0.0)), s.x);
    float top = mix(hash(corner + vec2(0.0, 1.0)), hash(corner + vec2(1.0, 1.0)), s.x);
    return mix(bottom, top, s.y);
}

// Three octaves of noise over the character grid, turning slowly about its centre and drifting.
float digitNoise(vec2 character, float t)
{
    float angle = 0.1 * t;
    vec2 p = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * (character - characters * 0.5) * 0.3;
    vec2 drift = vec2(0.3, 0.2) * t;
    return (4.0 * planeNoise(p + drift) + 2.0 * planeNoise(2.0 * p - drift) + planeNoise(4.0 * p + 2.0 * drift)) / 7.0;
}

bool blockLit(int glyph, ivec2 block)
{
    if (block.x < 0 || block.x > 2 || block.y < 0 || block.y > 4) return false;
    return ((glyph >> ((4 - block.y) * 3 + (2 - block.x))) & 1) == 1;
}

// The screen full of digits at a texture position in [0, 1].
vec3 digitScreen(vec2 uv, float t)
{
    vec2 grid = uv * characters;
    vec2 character = floor(grid);
    int glyph = glyphs[int(min(digitNoise(character, t) * 10.0, 9.0))];
    // Each character is 4 x 6 blocks: the 3 x 5 glyph and a gap.
    vec2 inCell = fract(grid) * vec2(4.0, 6.0);
    ivec2 block = ivec2(floor(inCell.x), 4 - int(floor(inCell.y)) + 1);

    float glow = 0.0;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (!blockLit(glyph, ivec2(x, y))) continue;
            vec2 centre = vec2(float(x) + 0.5, float(5 - y) + 0.5);
            glow = max(glow, exp(-3.0 * length(max(abs(inCell - centre) - 0.5, 0.0))));
        }
    }
    float barRow = mod(t * barRowsPerSecond, characters.y);
    float bar = exp(-abs(grid.y - barRow) * 1.5);

    vec3 colour = screenBlue + glowGreen * 0.5 * glow;
    if (blockLit(glyph, block)) colour = blockBlue * (1.0 + 0.8 * bar);
    return colour;
}

// The live picture before the set is switched off completely.
vec3 screenPicture(vec2 uv, float t)
{
    float digits = clamp(t - digitsIn, 0.0, 1.0);
    vec3 colour = mix(screenBlue * plainBlueLevel, digitScreen(uv, t), digits);
    bool darkLine = mod(floor(uv.y * resolution.y), 2.0) == 1.0;
    if (darkLine) colour *= 1.0 - scanLineDarkening * digits;
    return colour * (1.0 + 0.3 * clamp((t - switchOff) / (squashStart - switchOff), 0.0, 1.0));
}

// The picture as the tube collapses: squashed to a line, then shrunk to a point and faded.
vec3 switchingOff(vec2 uv, float t)
{
    float squash = clamp((t - squashStart) / squashSeconds, 0.0, 1.0);
    float shrink = clamp((t - squashStart - squashSeconds) / shrinkSeconds, 0.0, 1.0);
    vec2 size = vec2(1.0 - shrink, mix(1.0, lineThickness, squash));
    vec2 q = (uv - 0.5) / max(size, vec2(1.0e-4)) + 0.5;
    bool onPicture = shrink < 1.0 && all(greaterThanEqual(q, vec2(0.0))) && all(lessThanEqual(q, vec2(1.0)));
    if (!onPicture) return tubeGrey;
    vec3 colour = screenPicture(q, t) * (1.0 + 3.0 * squash);
    return mix(colour, tubeGrey, shrink);
}

// Black where one of the two sweeping lines passes.
bool onSweepingLine(vec2 uv)
{
    float t = 10.0 + 2.0 * time;
    float first = sin(uv.x + cos(t * sin(uv.x) * 2.0));
    float second = cos(uv.x + sin(t));
    return (first > 0.0 && first < 0.002) || (second > 0.0 && second < 0.01 && first > 0.0);
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    float t = partTime;
    vec3 colour = t < squashStart + squashSeconds + shrinkSeconds ? switchingOff(uv, t) : tubeGrey;
    if (onSweepingLine(uv)) colour = vec3(0.0);
    FragColor = vec4(colour, 1.0);
}
