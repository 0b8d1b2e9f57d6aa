#version 330 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;

// The right half shows the left half mirrored.
void main()
{
    vec2 source = gl_FragCoord.xy;
    if (gl_FragCoord.x > resolution.x / 2.0)
        source.x = resolution.x - gl_FragCoord.x;
    FragColor = vec4(clamp(texture(renderTexture, source / resolution).rgb, 0.0, 1.0), 1.0);
}
