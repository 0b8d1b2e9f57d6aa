#version 450 core
// part 5's TV picture mixed over the scene: the TV test picture, barrel-distorted by 0.02 times
// the aspect ratio, over black by its alpha and crossed by a faint bright band that rolls down it,
// framed by the TV border (laid over by the border's alpha); the whole mixed over the picture by
// "u_mix_factor": 0 leaves the picture as it is, 1 shows the TV alone.
// "renderTexture": the picture; "tv_test_picture", "tv_border": the images; "u_mix_factor":
// postprocess:crossfade (held within [0, 1]); "time": the part time; "resolution": the target
// size (all set by part 5).
in vec2 TexCoords;

out vec4 FragColor;

uniform sampler2D renderTexture;
uniform sampler2D tv_test_picture;
uniform sampler2D tv_border;
uniform float u_mix_factor;
uniform float time;
uniform vec2 resolution;

const float barrelPerAspect = 0.02;
const float bandSpeed = 0.3;  // screen heights a second
const float bandWidth = 0.06;
const float bandGain = 0.25;

vec2 barrel(vec2 uv)
{
    vec2 centred = uv - 0.5;
    float strength = barrelPerAspect * resolution.x / resolution.y;
    return 0.5 + centred * (1.0 + strength * dot(centred, centred));
}

void main()
{
    vec4 picture = texture(renderTexture, TexCoords);
    vec2 screen = barrel(TexCoords);
    bool onScreen = all(greaterThanEqual(screen, vec2(0.0))) && all(lessThanEqual(screen, vec2(1.0)));
    vec4 test = onScreen ? texture(tv_test_picture, screen) : vec4(0.0);
    float band = 1.0 + bandGain * (1.0 - smoothstep(0.0, bandWidth, abs(fract(screen.y + bandSpeed * time) - 0.5)));
    vec4 border = texture(tv_border, TexCoords);
    vec3 television = mix(test.rgb * test.a * band, border.rgb, border.a);
    FragColor = mix(picture, vec4(television, 1.0), u_mix_factor);
}
