#version 330 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;

// The upper half shows the lower half upside down.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    if (uv.y > 0.5)
        uv.y = 1.0 - uv.y;
    FragColor = vec4(clamp(texture(renderTexture, uv).rgb, 0.0, 1.0), 1.0);
}
