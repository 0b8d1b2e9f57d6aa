#version 410 core
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform vec2 resolution;

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    FragColor = vec4(clamp(texture(renderTexture, uv).rgb, 0.0, 1.0), 1.0);
}
