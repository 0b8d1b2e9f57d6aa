#version 330 core
// The city scene's depth transfer: the depth that the depth pass keeps in its picture's alpha
// (a depth-buffer value, near 0.1, far 100) moved into the colour of the precalc target, where the
// depth-of-field composite reads it as "depthTex" (red).
// "renderTexture": the depth pass's picture; "resolution": the target size (both the scene).
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;

void main()
{
    float depth = texture(renderTexture, gl_FragCoord.xy / resolution).a;
    FragColor = vec4(vec3(depth), 1.0);
}
