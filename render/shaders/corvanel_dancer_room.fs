#version 450 core
// part 13's room background: the picture at 80 %, darkened towards the edges by
// 1 - sqrt(|v|^2 / 16) (v from -1 to 1 across the screen, so 1 at the middle and about 0.65 in
// the corners), then a little more saturated (+0.145) and lighter (+0.04) in HSV.
// "background": the room picture (asset 30, set by the scene). The common uniforms are sent too
// and not read.
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D background;

const float brightness = 0.8;
const float vignetteSquare = 0.0625;
const float saturationLift = 0.145;
const float valueLift = 0.04;

vec3 rgbToHsv(vec3 c)
{
    vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    const float e = 1.0e-10;
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}

vec3 hsvToRgb(vec3 c)
{
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

void main()
{
    vec2 v = TexCoords * 2.0 - 1.0;
    vec3 colour = texture(background, TexCoords).rgb * brightness;
    colour *= 1.0 - sqrt(dot(v, v) * vignetteSquare);
    vec3 hsv = rgbToHsv(colour);
    hsv.y = min(hsv.y + saturationLift, 1.0);
    hsv.z += valueLift;
    FragColor = vec4(hsvToRgb(hsv), 1.0);
}
