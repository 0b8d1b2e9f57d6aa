#version 330 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform float u_bokeh_radius;

const int taps = 150;
const float goldenAngle = 2.39996;
// The brightest tap whose highlight, 1.8 c^2, still fits a half float (65504): brighter HDR taps
// would overflow the fifth-power sums to infinity and the result to NaN.
const float brightestTap = 190.0;

// A spiral gather weighted toward its brightest taps.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    float radius = u_bokeh_radius * 3.0;
    mat2 turn = mat2(cos(goldenAngle), sin(goldenAngle), -sin(goldenAngle), cos(goldenAngle));
    vec2 a = vec2(0.0, radius * 0.01 / sqrt(float(taps)));
    float r = 1.0;
    vec3 acc = vec3(0.0);
    vec3 div = vec3(0.0);
    for (int i = 0; i < taps; ++i) {
        r += 1.0 / r;
        a = turn * a;
        vec3 c = clamp(texture(renderTexture, uv + (r - 1.0) * a).rgb, -brightestTap, brightestTap);
        c = c * c * 1.8;
        vec3 w = c * c * c * c;
        acc += c * w;
        div += w;
    }
    // A channel that no tap lights carries no weight; it stays black.
    FragColor = vec4(mix(vec3(0.0), acc / div, greaterThan(div, vec3(0.0))), 1.0);
}
