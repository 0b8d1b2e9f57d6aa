#version 410 core
// part 4's background: Drux's overlay artwork wherever it has any alpha; elsewhere a dark green
// grid scrolling upward with the part time under a soft glow from the bottom.
// "drux_overlay": the artwork (scene), sampled in screen coordinates; "partTime", "resolution":
// common uniforms.
out vec4 FragColor;

uniform sampler2D drux_overlay;
uniform float partTime;
uniform vec2 resolution;

const float minimumAlpha = 0.001;
const vec3 groundColour = vec3(0.01, 0.05, 0.04);
const vec3 lineColour = vec3(0.1, 0.45, 0.3);
const vec3 glowColour = vec3(0.05, 0.25, 0.12);
const float gridCells = 12.0;
const float scrollSpeed = 0.8;
const float lineWidth = 0.06;

vec3 pattern(vec2 uv)
{
    vec2 cell = uv * vec2(resolution.x / resolution.y, 1.0) * gridCells - vec2(0.0, scrollSpeed * partTime);
    vec2 edge = abs(fract(cell) - 0.5);
    float line = smoothstep(0.5 - lineWidth, 0.5, max(edge.x, edge.y));
    return mix(groundColour, lineColour, line) + glowColour * (1.0 - uv.y) * (1.0 - uv.y);
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 overlay = texture(drux_overlay, uv);
    FragColor = vec4(overlay.a >= minimumAlpha ? overlay.rgb : pattern(uv), 1.0);
}
