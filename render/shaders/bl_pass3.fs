#version 330 core
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform sampler2D orgTexture;
uniform vec2 resolution;
uniform float bloom_threshold1;
uniform float bloom_threshold2;

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 blurred = texture(renderTexture, uv) + bloom_threshold1 * 0.125;
    float exponent = bloom_threshold2 * 4.0;
    // pow(0, 0) is undefined in GLSL; a zero exponent raises every value to 1.
    vec4 raised = exponent == 0.0 ? vec4(1.0) : pow(blurred, vec4(exponent));
    FragColor = texture(orgTexture, uv) + raised;
}
