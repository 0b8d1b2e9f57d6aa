#version 330 core
// Instanced dots (part 17): soft round white dots whose brightness wavers with the music time,
// faded in from 5 s to 6 s of the part.
// "time", "partTime": common uniforms. "particleTexture" (scene) is the image the dots are made
// from; the dots are plain white and do not sample it.
in vec2 TexCoords;
in float PointNumber;
out vec4 FragColor;

uniform float time;
uniform float partTime;
uniform sampler2D particleTexture;

const float waver = 0.13;
const float edgeRadius = 0.55;
const float softness = 0.3;
const float fadeInStart = 5.0;

void main()
{
    float brightness = 1.0 + waver * sin(4.0 * time + PointNumber);
    float alpha = smoothstep(0.0, softness, edgeRadius - distance(TexCoords, vec2(0.5)))
                  * clamp(partTime - fadeInStart, 0.0, 1.0);
    FragColor = vec4(vec3(brightness), alpha);
}
