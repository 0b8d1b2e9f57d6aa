#version 410 core
// part 2's background: Brastel's overlay artwork wherever it has any alpha; elsewhere diagonal
// bands of deep blue and violet crossed by rings, both drifting with the part time.
// "brastel_overlay": the artwork (scene), sampled in screen coordinates; "partTime",
// "resolution": common uniforms.
out vec4 FragColor;

uniform sampler2D brastel_overlay;
uniform float partTime;
uniform vec2 resolution;

const float minimumAlpha = 0.001;
const vec3 deepColour = vec3(0.03, 0.04, 0.12);
const vec3 glowColour = vec3(0.28, 0.14, 0.5);
const float bandFrequency = 10.0;
const float bandSpeed = 1.7;
const float ringFrequency = 6.0;
const float ringSpeed = 2.3;
const float vignette = 0.6;

vec3 pattern(vec2 uv)
{
    vec2 p = (uv - 0.5) * vec2(resolution.x / resolution.y, 1.0);
    float bands = 0.5 + 0.5 * sin(bandFrequency * (p.x + p.y) - bandSpeed * partTime);
    float rings = 0.5 + 0.5 * sin(ringFrequency * length(p) - ringSpeed * partTime);
    return max(mix(deepColour, glowColour, 0.6 * bands + 0.4 * rings) * (1.0 - vignette * length(p)), 0.0);
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 overlay = texture(brastel_overlay, uv);
    FragColor = vec4(overlay.a >= minimumAlpha ? overlay.rgb : pattern(uv), 1.0);
}
