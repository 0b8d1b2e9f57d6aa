#version 330 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;

// Three quadrants repeat the upper left one, split at x 0.5 and y 0.335.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec2 source = uv;
    if (uv.x <= 0.5 && uv.y <= 0.335)
        source = vec2(uv.x, 0.67 - uv.y);
    else if (uv.x >= 0.5 && uv.y <= 0.335)
        source = vec2(1.0 - uv.x, 0.67 - uv.y);
    else if (uv.x >= 0.5 && uv.y > 0.335)
        source = vec2(1.0 - uv.x, uv.y);
    FragColor = vec4(clamp(texture(renderTexture, source).rgb, 0.0, 1.0), 1.0);
}
