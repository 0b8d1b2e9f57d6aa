#version 450 core
// The stripes picture of parts 10 and 11: the tape background crossed by diagonal stripes that
// slide slowly along, every other stripe darkened and the others lit with a warm tint, their
// edges one pixel soft. "stripes_count" stripes fit the picture's height; below 1 the stripes
// fade out, at 0 the image shows as it is. Sparks rising through the picture are added by
// "particle_strength" (0: none).
// "respect_bg": the tape background (asset 10); "stripes_count": greets:greets_stripes_count
// held within [0, 64]; "particle_strength": 0 (scenes). "partTime", "resolution": common uniforms.
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D respect_bg;
uniform float stripes_count;
uniform float particle_strength;
uniform float partTime;
uniform vec2 resolution;

const float slant = 0.5;          // sideways run of a stripe per unit of height
const float stripeSpeed = 0.4;    // stripes a second
const float darkStripe = 0.45;
const vec3 litTint = vec3(0.16, 0.1, 0.04);
const float sparkCells = 24.0;    // across the picture's height
const float sparkRise = 0.5;      // cells a second
const float sparkRadius = 0.12;   // of a cell
const vec3 sparkColour = vec3(1.0, 0.9, 0.7);

float hash(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * vec3(0.1031, 0.1030, 0.0973));
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

vec3 striped(vec3 image, vec2 p)
{
    float phase = (p.y + p.x * slant) * stripes_count - partTime * stripeSpeed;
    float edge = max(fwidth(phase), 1e-4);
    float lit = clamp((abs(fract(phase) - 0.5) - 0.25) / edge + 0.5, 0.0, 1.0);
    return image * mix(darkStripe, 1.0, lit) + litTint * lit;
}

// One spark to a cell, somewhere inside it, twinkling; the cells rise with the time.
float sparks(vec2 p)
{
    vec2 grid = p * sparkCells - vec2(0.0, partTime * sparkRise);
    vec2 cell = floor(grid);
    vec2 centre = 0.25 + 0.5 * vec2(hash(cell), hash(cell + 17.0));
    float twinkle = 0.5 + 0.5 * sin(partTime * 6.0 + hash(cell + 31.0) * 6.28318);
    return (1.0 - smoothstep(0.0, sparkRadius, length(fract(grid) - centre))) * twinkle;
}

void main()
{
    vec3 image = texture(respect_bg, TexCoords).rgb;
    // Square units: p.y runs 0 to 1 up the picture, p.x by the aspect across it.
    vec2 p = vec2(TexCoords.x * resolution.x / max(resolution.y, 1.0), TexCoords.y);
    vec3 colour = mix(image, striped(image, p), clamp(stripes_count, 0.0, 1.0));
    if (particle_strength > 0.0) colour += particle_strength * sparks(p) * sparkColour;
    FragColor = vec4(colour, 1.0);
}
