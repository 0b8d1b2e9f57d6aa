#version 410 core
// part 15's noise picture: grey white noise, one value per pixel, changing with the time.
// "resolution", "time" (music seconds): common uniforms.
out vec4 FragColor;

uniform vec2 resolution;
uniform float time;

const float timeShift = 0.07;
const vec2 hashDirection = vec2(12.9898, 78.233);
const float hashScale = 43758.5453;

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    float grey = fract(sin(dot(uv + timeShift * fract(time), hashDirection)) * hashScale);
    FragColor = vec4(vec3(grey), 1.0);
}
