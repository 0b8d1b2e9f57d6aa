#version 450 core
// A wipe from part 0 to part 1: a red laser line sweeps down the picture in "renderTexture" and
// blacks out what it has passed. It is built by part 0 and never drawn.
// "renderTexture": the picture; "resolution", "partTime": common uniforms.
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform float partTime;

const float sweepSeconds = 2.0;
const float lineWidth = 2.0; // pixels
const vec3 laserColour = vec3(1.0, 0.1, 0.05);

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    float lineY = (1.0 - clamp(partTime / sweepSeconds, 0.0, 1.0)) * resolution.y;
    float notYetSwept = step(gl_FragCoord.y, lineY);
    vec3 colour = texture(renderTexture, uv).rgb * notYetSwept;
    colour += laserColour * exp(-abs(gl_FragCoord.y - lineY) / lineWidth);
    FragColor = vec4(colour, 1.0);
}
