#version 330 core
// part 8: the text image over the picture. Three bands of the picture's height show their text
// only as far as their track lets them (0.6 to 0.9633 by "u_a1", 0.5 to 0.6 by "u_a2", 0.35 to
// 0.5 by "u_a3"); elsewhere the text shows by its own alpha.
// "renderTexture": the picture; "overlay_texts": the text image; "u_a1".."u_a3": the tracks
// dotmatrix:dotmatrix_a1..a3 as weights in [0, 1]; "resolution": render size (scene).
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform sampler2D overlay_texts;
uniform float u_a1;
uniform float u_a2;
uniform float u_a3;
uniform vec2 resolution;

const vec2 textOffset = vec2(0.085, -0.05);
const float band1Bottom = 0.6;
const float band1Top = 0.9633;
const float band2Bottom = 0.5;
const float band3Bottom = 0.35;

// The weight of the band that holds the height, 1 outside the bands.
float bandWeight(float height)
{
    if (height >= band1Bottom && height < band1Top) return u_a1;
    if (height >= band2Bottom && height < band1Bottom) return u_a2;
    if (height >= band3Bottom && height < band2Bottom) return u_a3;
    return 1.0;
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 picture = texture(renderTexture, uv);
    vec4 text = texture(overlay_texts, uv + textOffset);
    FragColor = vec4(mix(picture.rgb, text.rgb, text.a * bandWeight(uv.y)), picture.a);
}
