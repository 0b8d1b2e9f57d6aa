#version 330 core
// The VU dance's background: the picture with a glow round its bright parts that swells with the
// bass. The glow is the mean of eight taps on a ring round the pixel, kept where it is brighter
// than the threshold, added at a strength between restGlow and restGlow + bassGlow by the mean of
// the first eight spectrum values.
// "vu_bg": the picture (asset 14, the scene); "fft", "time", "resolution": the common uniforms.
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D vu_bg;
uniform float fft[512];
uniform vec2 resolution;

const int ringTaps = 8;
const float ringRadius = 6.0;   // pixels
const float threshold = 0.5;
const float restGlow = 0.4;
const float bassGlow = 1.6;
const int bassBands = 8;

void main()
{
    vec3 picture = texture(vu_bg, TexCoords).rgb;
    vec2 pixel = 1.0 / max(resolution, vec2(1.0));
    vec3 ring = vec3(0.0);
    for (int i = 0; i < ringTaps; ++i) {
        float angle = 6.2831853 * float(i) / float(ringTaps);
        ring += texture(vu_bg, TexCoords + ringRadius * pixel * vec2(cos(angle), sin(angle))).rgb;
    }
    ring /= float(ringTaps);
    vec3 glow = max(ring - threshold, 0.0);

    float bass = 0.0;
    for (int i = 0; i < bassBands; ++i) bass += fft[i];
    bass = clamp(bass / float(bassBands), 0.0, 1.0);

    FragColor = vec4(picture + glow * (restGlow + bassGlow * bass), 1.0);
}
