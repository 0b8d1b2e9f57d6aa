#version 330 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform float lightAdd;

// lightAdd 0 keeps every pixel, 1 leaves a 4 x 4 grid of flat cells. Each cell shows the
// texel at its centre: at a cell corner linear filtering would blend four texels.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec2 cells = mix(resolution, vec2(4.0), lightAdd);
    FragColor = texture(renderTexture, (floor(uv * cells) + 0.5) / cells);
}
