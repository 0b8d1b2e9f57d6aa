#version 410 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;

const int taps = 80;
const float goldenAngle = 2.399;

// A spiral gather whose radius grows with the distance of the depth (kept in alpha) from 1.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    float depth = texture(renderTexture, uv).a;
    float radius = abs(depth - 1.0) * 0.1;
    vec2 pixel = vec2(resolution.y / resolution.x, 1.0) * 0.003;
    vec3 centre = texture(renderTexture, uv, -99.0).rgb;
    mat2 turn = mat2(cos(goldenAngle), -sin(goldenAngle), sin(goldenAngle), cos(goldenAngle));
    vec2 a = vec2(0.0, radius);
    float r = 1.0;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < taps; ++i) {
        r += 1.0 / r;
        a = turn * a;
        vec4 tap = texture(renderTexture, uv + pixel * (r - 1.0) * a);
        sum += tap.a >= depth - 2.0 ? tap.rgb : centre;
    }
    FragColor = vec4(sum / float(taps), 1.0);
}
