#version 330 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform sampler2D rgbaNoise;
uniform vec2 resolution;
uniform float time;

// Rare bursts of split colour channels and scan-line masks in 16-pixel blocks.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    float t3 = time * 0.03125 * 0.25;
    vec2 block = floor(gl_FragCoord.xy / 16.0);
    vec2 uvn = block / 64.0 + floor(vec2(time * 1234.0, time * 3543.0)) / 64.0;
    float threshold = pow(fract(t3 * 2236.0453), 80.0) * 0.7;
    float g = texture(rgbaNoise, vec2(uvn.y, 0.0)).g;

    vec4 picture = texture(renderTexture, uv);
    vec3 colour = picture.rgb;
    if (g < threshold) {
        vec2 dist = (fract(uvn) - 0.5) * 0.3;
        colour = vec3(texture(renderTexture, uv + dist * 0.1).r,
                      texture(renderTexture, uv + dist * 0.2).g,
                      texture(renderTexture, uv + dist * 0.125).b);
    }
    if (g * 2.5 < threshold) {
        float row = fract(gl_FragCoord.y / 3.0);
        vec3 mask = row > 0.666 ? vec3(0.0, 0.0, 3.0) : row > 0.333 ? vec3(0.0, 3.0, 0.0) : vec3(3.0, 0.0, 0.0);
        colour *= mask;
    }
    // Only the colour is glitched; the picture's own alpha passes through.
    FragColor = vec4(colour, picture.a);
}
