#version 410 core
// The banded transition of parts 10 and 13: the picture is cut into 40 horizontal bands and each
// band slides sideways, wrapping round, by smoothstep(-h, h, 2 x mix - 1), h a noise value of
// its own that drifts with the time; the two pictures are mixed by the same amount. At mix 0 no
// band has moved and the first picture shows; at 1 every band has come full circle and the second
// shows. Bands with a small h tear across late and fast, those with a large one early and slowly.
// The band noise is made here: no noise texture is read ("fbmTexture", which part 13 sends, is not).
// "renderTexture": the part's picture; "renderTexture2": the picture it turns into;
// "u_mix_amount": postprocess:crossfade within [0, 1]; "time": the part's seconds (scene).
// "resolution" is sent too and not read.
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform sampler2D renderTexture2;
uniform float u_mix_amount;
uniform float time;

const float bandCount = 40.0;
const float noiseRate = 1.5;      // new noise values per band a second
const float shortestSwitch = 0.1; // h never below it, so no band jumps at once

float hash(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * vec3(0.1031, 0.1030, 0.0973));
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// Value noise along the time for one band, in [0, 1].
float bandNoise(float band, float t)
{
    float step = floor(t);
    float f = fract(t);
    return mix(hash(vec2(band, step)), hash(vec2(band, step + 1.0)), f * f * (3.0 - 2.0 * f));
}

void main()
{
    float band = floor(TexCoords.y * bandCount);
    float h = mix(shortestSwitch, 1.0, bandNoise(band, time * noiseRate));
    float slide = smoothstep(-h, h, 2.0 * u_mix_amount - 1.0);
    vec2 uv = vec2(fract(TexCoords.x + slide), TexCoords.y);
    vec4 first = clamp(texture(renderTexture, uv), 0.0, 1.0);
    vec4 second = clamp(texture(renderTexture2, uv), 0.0, 1.0);
    FragColor = vec4(mix(first.rgb, second.rgb, u_mix_amount), 1.0);
}
