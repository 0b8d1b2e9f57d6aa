#version 330 core
// The lyrics strip: a band of the text sheet, read at (u, v x 2.4 + "text_offset" - 0.025), so
// that the offset scrolls the sheet through it, cut off where u exceeds "text_clip" and faded by
// "text_alpha".
// "logo_texture": the text sheet; "text_offset", "text_alpha" (held within [0, 1]), "text_clip":
// the tracks spkr:spkr_text_offset, spkr:spkr_text_alpha, spkr:spkr_text_clip (part 5). The
// scene also sends "time", "resolution" and the lights, which the strip does not need.
in vec2 TexCoords;

out vec4 FragColor;

uniform sampler2D logo_texture;
uniform float text_offset;
uniform float text_alpha;
uniform float text_clip;

const float sheetStretch = 2.4;
const float sheetShift = 0.025;

void main()
{
    if (TexCoords.x > text_clip) discard;
    vec4 text = texture(logo_texture, vec2(TexCoords.x, TexCoords.y * sheetStretch + text_offset - sheetShift));
    FragColor = vec4(text.rgb, text.a * text_alpha);
}
