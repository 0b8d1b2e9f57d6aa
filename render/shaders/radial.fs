#version 410 core
// part 1's copy of its picture: a radial blur towards the centre that grows with the cube of the
// distance, red and blue pulled apart, a little contrast, red squared, green and blue breathing
// with the music, and darker corners.
// "renderTexture": the picture (the scene's copy pass); "time" (music seconds): common uniform.
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform float time;

const int samples = 20;
const float blurReach = 0.6;    // step length = blurReach x distance^3 / samples
const float aberration = 0.012; // red out, blue in, by this x the offset from the centre
const float gain = 1.3;
const float contrastShare = 0.2;
const float breathing = 0.2;
const float cornerDarkening = 0.8;

void main()
{
    vec2 d = TexCoords - 0.5;
    float distanceSquared = dot(d, d);
    vec2 step = -d * distanceSquared * blurReach / float(samples);
    vec2 apart = d * aberration;

    vec3 sum = vec3(0.0);
    for (int i = 0; i < samples; ++i) {
        vec2 at = TexCoords + float(i) * step;
        sum.r += texture(renderTexture, at + apart).r;
        sum.g += texture(renderTexture, at).g;
        sum.b += texture(renderTexture, at - apart).b;
    }
    vec3 colour = sum / float(samples) * gain;
    colour = max(mix(colour, smoothstep(0.0, 1.0, colour), contrastShare), 0.0);
    float wave = breathing * sin(time);
    colour = pow(colour, vec3(2.0, 1.0 + wave, 1.0 - wave));
    colour *= 1.0 - cornerDarkening * distanceSquared;
    FragColor = vec4(colour, 1.0);
}
