#version 330 core
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform vec2 resolution;

void main()
{
    vec2 p = gl_FragCoord.xy;
    FragColor = 0.25 * (texture(renderTexture, (p + vec2(-0.5, -0.5)) / resolution) +
                        texture(renderTexture, (p + vec2(0.5, -0.5)) / resolution) +
                        texture(renderTexture, (p + vec2(0.5, 0.5)) / resolution) +
                        texture(renderTexture, (p + vec2(-0.5, 0.5)) / resolution));
}
