#version 330 core
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform vec2 resolution;

// Vertical half of the blur, four pixels per tap; the taps' weights fall to 0 at the eighth.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec2 step = vec2(0.0, 4.0) / resolution;
    vec4 sum = texture(renderTexture, uv);
    for (int i = 1; i <= 8; ++i) {
        float w = 1.0 - float(i) / 8.0;
        sum += w * (texture(renderTexture, uv - float(i) * step) + texture(renderTexture, uv + float(i) * step));
    }
    FragColor = sum / 9.0;
}
