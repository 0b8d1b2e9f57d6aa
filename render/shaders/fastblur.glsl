#version 330 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;

// Five-tap horizontal Gaussian on linearly filtered taps; red and alpha come out raised by 1.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec2 near = vec2(1.3846153846 / resolution.x, 0.0);
    vec2 far = vec2(3.2307692308 / resolution.x, 0.0);
    vec4 sum = texture(renderTexture, uv) * 0.2270270270;
    sum += (texture(renderTexture, uv + near) + texture(renderTexture, uv - near)) * 0.3162162162;
    sum += (texture(renderTexture, uv + far) + texture(renderTexture, uv - far)) * 0.0702702703;
    FragColor = sum + vec4(1.0, 0.0, 0.0, 1.0);
}
