#version 330 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;

// A 3 x 3 box whose spread grows toward the edges.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    float spread = pow(distance(uv, vec2(0.5)), 2.7) * (resolution.x / 100.0) * 2.0;
    vec4 sum = vec4(0.0);
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += texture(renderTexture, uv + vec2(x, y) * spread / resolution);
    FragColor = sum / 9.0;
}
