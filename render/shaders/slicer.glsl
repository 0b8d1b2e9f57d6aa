#version 440 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform float u_slice;

float rand(vec2 p)
{
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

// Every horizontal band is shifted sideways by its own random amount: fine bands of
// u_slice per picture height over ten coarse ones.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    // No slice count means one band over the whole picture, the limit as the count goes to 0.
    float fine = u_slice == 0.0 ? 0.0 : floor(uv.y * u_slice) / u_slice;
    float coarse = floor(uv.y * 10.0) / 10.0;
    float shift = ((2.0 * rand(vec2(fine)) - 1.0) * 0.4 + (2.0 * rand(vec2(coarse)) - 1.0) * 2.0) * 0.05;
    FragColor = texture(renderTexture, uv + vec2(shift, 0.0));
}
