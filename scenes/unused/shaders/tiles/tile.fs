#version 450 core
// A textured tile of either tile grid, faded by its own amount and crossed by a soft light band.
// "tileTexture": the picture cut into tiles (bound by the caller); "time": seconds (set by the
// grids).
in vec2 tileUv;
in float tileFade;
in float tilePhase;

uniform sampler2D tileTexture;
uniform float time;

out vec4 FragColor;

const float bandSpeed = 1.5;
const float bandsAcross = 6.2831853;  // one band over the whole picture
const float bandStrength = 0.15;

void main()
{
    vec3 colour = texture(tileTexture, tileUv).rgb;
    float light = 1.0 - bandStrength + bandStrength * sin(time * bandSpeed + tileUv.x * bandsAcross + tilePhase);
    FragColor = vec4(colour * light * tileFade, tileFade);
}
