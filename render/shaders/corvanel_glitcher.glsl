#version 440 core
// Built with part 5's programs and never drawn with: a block glitch. The picture is cut into
// horizontal bands that jump sideways, each by its own amount that changes eight times a second,
// red and blue pulled apart along the jump; everything scales with "glitch_amount" (0: the
// picture as it is).
// "renderTexture": the picture; "glitch_amount", "time": common uniforms.
in vec2 TexCoords;

out vec4 FragColor;

uniform sampler2D renderTexture;
uniform float glitch_amount;
uniform float time;

const float bands = 24.0;
const float changesPerSecond = 8.0;
const float largestJump = 0.1;  // of the picture's width

float hash(vec2 p)
{
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

void main()
{
    vec2 cell = vec2(floor(TexCoords.y * bands), floor(time * changesPerSecond));
    float jump = (2.0 * hash(cell) - 1.0) * largestJump * glitch_amount;
    vec2 uv = TexCoords + vec2(jump, 0.0);
    vec2 split = vec2(0.5 * jump, 0.0);
    vec4 centre = texture(renderTexture, uv);
    FragColor = vec4(texture(renderTexture, uv + split).r, centre.g, texture(renderTexture, uv - split).b, centre.a);
}
