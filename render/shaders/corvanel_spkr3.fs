#version 450 core
// part 5's background: rings run out from the middle of the picture like sound from a cone,
// brighter while the bass of the spectrum is loud, deep blue into violet and darker towards the
// edges, under a dim echo of the speaker artwork that sways slowly with the part time (the main
// pass lays the artwork itself over the picture, sharp and in place).
// "vu_bg": the speaker artwork (scene), sampled in screen coordinates; "fft", "partTime",
// "resolution": common uniforms.
out vec4 FragColor;

uniform sampler2D vu_bg;
uniform float fft[512];
uniform float partTime;
uniform vec2 resolution;

const vec3 deepColour = vec3(0.02, 0.03, 0.09);
const vec3 ringColour = vec3(0.22, 0.16, 0.6);
const float ringFrequency = 18.0;
const float ringSpeed = 3.0;
const float vignette = 0.7;
const float echoStrength = 0.35;
const vec2 echoSway = vec2(0.012, 0.008);

#include "bass.glsl"

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec2 p = (uv - 0.5) * vec2(resolution.x / resolution.y, 1.0);
    float radius = length(p);
    float rings = 0.5 + 0.5 * sin(ringFrequency * radius - ringSpeed * partTime);
    vec3 colour = mix(deepColour, ringColour, rings * (0.35 + 0.65 * bass())) * max(1.0 - vignette * radius, 0.0);
    vec2 sway = echoSway * vec2(sin(1.3 * partTime), cos(0.9 * partTime));
    vec4 echo = texture(vu_bg, uv + sway);
    FragColor = vec4(mix(colour, echo.rgb, echo.a * echoStrength), 1.0);
}
