#version 440 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    float k = 0.02 * resolution.x / resolution.y;
    vec2 p = (uv - 0.5) * 2.0;
    vec2 bulge = vec2((1.0 - p.y * p.y) * k * p.x, (1.0 - p.x * p.x) * k * p.y);
    FragColor = texture(renderTexture, uv - bulge);
}
