#version 410 core
// part 15: two sets of concentric rings around centres that wander with the time; where the two
// ring waves have the same sign the picture is pink, elsewhere dark pink.
// "resolution", "time" (music seconds): common uniforms.
out vec4 FragColor;

uniform vec2 resolution;
uniform float time;

const float ringFrequency = 50.0;  // radians per unit of height / 2
const vec3 pink = vec3(1.0, 0.5, 0.9);
const vec3 darkPink = vec3(0.5, 0.1, 0.3);

void main()
{
    // y from -1 to 1, x by the aspect ratio.
    vec2 p = (2.0 * gl_FragCoord.xy - resolution) / resolution.y;
    vec2 centre1 = vec2(sin(0.7 * time), sin(1.7 * time));
    vec2 centre2 = vec2(-cos(time), -sin(1.5 * time));
    float wave1 = sin(ringFrequency * length(p - centre1));
    float wave2 = sin(ringFrequency * length(p - centre2));
    FragColor = vec4(wave1 * wave2 >= 0.0 ? pink : darkPink, 1.0);
}
