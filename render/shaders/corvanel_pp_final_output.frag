#version 450 core
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform float time;
uniform float u_grain;
uniform float u_tv_noise;
uniform float u_fade_to_black;
uniform float lightAdd;
uniform bool u_apply_tonemap;
uniform float border_y = 20.0;

vec3 uncharted(vec3 x)
{
    return (x * (0.15 * x + 0.10 * 0.50) + 0.20 * 0.02) / (x * (0.15 * x + 0.50) + 0.20 * 0.30) - 0.02 / 0.30;
}

vec3 tonemapUncharted2(vec3 c)
{
    return uncharted(1.8 * c) / uncharted(vec3(3.0));
}

vec3 hash33(vec3 p)
{
    p = fract(p * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yxz + 19.19);
    return fract((p.xxy + p.yxx) * p.zyx);
}

float rand(vec2 p)
{
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

// Brings the picture to the window: resolution is the window size here.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec3 c = texture(renderTexture, uv).rgb;
    if (u_apply_tonemap) c = tonemapUncharted2(c);
    if (u_grain > 0.0) c += (hash33(vec3(gl_FragCoord.xy, time)) - 0.5) * u_grain;
    c -= u_fade_to_black;
    if (u_tv_noise > 0.0) c = mix(c, vec3(rand(uv + 0.07 * fract(time))), u_tv_noise);
    c += lightAdd;
    FragColor = vec4(c, 1.0);
}
