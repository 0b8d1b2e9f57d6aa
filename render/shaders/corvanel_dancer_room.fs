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

#include "hsv.glsl"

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
