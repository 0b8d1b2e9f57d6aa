#version 330 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform float u_bloom_bright_threshold;

void main()
{
    vec3 colour = texture(renderTexture, gl_FragCoord.xy / resolution).rgb;
    FragColor = vec4(clamp(colour - u_bloom_bright_threshold, 0.0, 1.0), 1.0);
}
