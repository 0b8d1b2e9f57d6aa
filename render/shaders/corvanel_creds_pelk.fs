#version 410 core
// part 3's background: Pelk's overlay artwork wherever it has any alpha; elsewhere warm rings
// spreading from below the centre with the part time. The second artwork is stretched over the
// upper right of the screen and mixed in by its alpha where that exceeds 0.1; the result is a
// little more saturated.
// "pelk_overlay", "farwander_overlay": the two artworks (scene); "partTime", "resolution":
// common uniforms.
out vec4 FragColor;

uniform sampler2D pelk_overlay;
uniform sampler2D farwander_overlay;
uniform float partTime;
uniform vec2 resolution;

const float minimumAlpha = 0.001;
const float secondMinimumAlpha = 0.1;
// Left, bottom, right and top of the second artwork, in screen fractions.
const vec4 secondArea = vec4(0.7, 0.62, 0.96, 0.92);
const vec3 emberColour = vec3(0.14, 0.05, 0.02);
const vec3 flameColour = vec3(0.55, 0.25, 0.06);
const vec2 ringCentre = vec2(0.0, -0.35);
const float ringFrequency = 14.0;
const float ringSpeed = 3.0;
const float saturation = 1.15;

vec3 pattern(vec2 uv)
{
    vec2 p = (uv - 0.5) * vec2(resolution.x / resolution.y, 1.0);
    float distance = length(p - ringCentre);
    float rings = 0.5 + 0.5 * sin(ringFrequency * distance - ringSpeed * partTime);
    return mix(emberColour, flameColour, rings * exp(-distance));
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 overlay = texture(pelk_overlay, uv);
    vec3 colour = overlay.a >= minimumAlpha ? overlay.rgb : pattern(uv);

    vec2 inArea = (uv - secondArea.xy) / (secondArea.zw - secondArea.xy);
    if (all(greaterThanEqual(inArea, vec2(0.0))) && all(lessThanEqual(inArea, vec2(1.0)))) {
        vec4 second = texture(farwander_overlay, inArea);
        if (second.a > secondMinimumAlpha) colour = mix(colour, second.rgb, second.a);
    }

    float luma = dot(colour, vec3(0.299, 0.587, 0.114));
    FragColor = vec4(max(mix(vec3(luma), colour, saturation), 0.0), 1.0);
}
