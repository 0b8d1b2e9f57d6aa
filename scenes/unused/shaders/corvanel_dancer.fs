#version 330 core
// The pose-morph dancer's background: three pictures taking turns, each shown for holdSeconds and
// cross-faded into the next over fadeSeconds, dimmed and darkened towards the edges so the
// dancer stands out.
// "texChannel0", "texChannel1", "texChannel2": the pictures (assets 5, 6 and 7, the scene);
// "time": the music time (common uniforms, which are all sent).
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D texChannel0;
uniform sampler2D texChannel1;
uniform sampler2D texChannel2;
uniform float time;

const float holdSeconds = 8.0;
const float fadeSeconds = 2.0;
const float dimming = 0.6;
const float vignette = 0.35;

vec3 picture(int index)
{
    if (index == 0) return texture(texChannel0, TexCoords).rgb;
    if (index == 1) return texture(texChannel1, TexCoords).rgb;
    return texture(texChannel2, TexCoords).rgb;
}

void main()
{
    float turn = max(time, 0.0) / holdSeconds;
    int current = int(mod(floor(turn), 3.0));
    float fade = smoothstep(holdSeconds - fadeSeconds, holdSeconds, fract(turn) * holdSeconds);
    vec3 colour = mix(picture(current), picture((current + 1) % 3), fade) * dimming;
    vec2 v = TexCoords * 2.0 - 1.0;
    colour *= 1.0 - vignette * dot(v, v) * 0.5;
    FragColor = vec4(colour, 1.0);
}
