#version 420  
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform vec2 uDirection;
uniform float uBlurSize;

// One direction of a level's separable blur; resolution is the size of the level written.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec2 step = uDirection / resolution * uBlurSize;
    FragColor = 0.0205 * (texture(renderTexture, uv - 3.0 * step) + texture(renderTexture, uv + 3.0 * step)) +
                0.0855 * (texture(renderTexture, uv - 2.0 * step) + texture(renderTexture, uv + 2.0 * step)) +
                0.232 * (texture(renderTexture, uv - step) + texture(renderTexture, uv + step)) +
                0.324 * texture(renderTexture, uv);
}
