#version 410 core
// part 9's skull background: drifting dark smoke, the music's spectrum as bars along the bottom
// and its waveform as a glowing line, the skull wings swelling with the bass, the skull overlay,
// one line of the text atlas and the logo laid over it by their alpha; then mixed with the
// graffiti picture. (The program is built by part 8 too, which never draws with it.)
// "time", "resolution": common uniforms. Scene: "texChannel0" skull overlay, "texChannel2" skull
// wings, "texts_texture" text atlas and "texts_yoffset" the bottom of the line shown (lines are a
// tenth of the atlas high), "logo_texture" logo, "fbm_texture" noise, "sound_texture" spectrum and
// "sound_texture_waveform" waveform (512 x 1), "mix_texture" the graffiti picture and
// "mix_factor" its weight (clamped to [0, 1]).
out vec4 FragColor;

uniform float time;
uniform vec2 resolution;
uniform sampler2D texChannel0;
uniform sampler2D texChannel2;
uniform sampler2D texts_texture;
uniform float texts_yoffset;
uniform sampler2D logo_texture;
uniform sampler2D fbm_texture;
uniform sampler2D sound_texture;
uniform sampler2D sound_texture_waveform;
uniform sampler2D mix_texture;
uniform float mix_factor;

const vec3 smokeDark = vec3(0.04, 0.02, 0.05);
const vec3 smokeLight = vec3(0.30, 0.07, 0.14);
const vec2 smokeDrift = vec2(0.02, 0.01);
const float bars = 32.0;
const float barsHeight = 0.25;
const vec3 barColour = vec3(0.9, 0.25, 0.35);
const float waveHeight = 0.15;
const vec3 waveColour = vec3(1.0, 0.6, 0.7);
const float wingSwell = 0.08;
const float textBottom = 0.06;
const float textHeight = 0.14;
const float atlasLine = 0.1;

vec3 over(vec3 below, vec4 layer)
{
    return mix(below, layer.rgb, layer.a);
}

float spectrumAt(float x)
{
    return sqrt(clamp(texture(sound_texture, vec2(x, 0.5)).r, 0.0, 1.0));
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    float aspect = resolution.x / resolution.y;

    float smoke = texture(fbm_texture, uv * vec2(aspect, 1.0) * 0.6 + smokeDrift * time).r;
    vec3 colour = mix(smokeDark, smokeLight, smoke * smoke);

    float bar = floor(uv.x * bars);
    float level = spectrumAt((bar + 0.5) / bars * 0.5);
    bool inBar = uv.y < level * barsHeight && fract(uv.x * bars) > 0.15;
    colour += inBar ? barColour * (0.5 + uv.y / barsHeight) : vec3(0.0);

    float wave = 0.5 + texture(sound_texture_waveform, vec2(uv.x, 0.5)).r * waveHeight;
    colour += waveColour * exp(-abs(uv.y - wave) * resolution.y * 0.5);

    float bass = spectrumAt(0.01);
    colour = over(colour, texture(texChannel2, (uv - 0.5) / (1.0 + wingSwell * bass) + 0.5));
    colour = over(colour, texture(texChannel0, uv));

    float line = (uv.y - textBottom) / textHeight;
    if (line >= 0.0 && line < 1.0)
        colour = over(colour, texture(texts_texture, vec2(uv.x, texts_yoffset + line * atlasLine)));
    colour = over(colour, texture(logo_texture, uv));

    vec3 graffiti = texture(mix_texture, uv).rgb;
    FragColor = vec4(mix(colour, graffiti, clamp(mix_factor, 0.0, 1.0)), 1.0);
}
