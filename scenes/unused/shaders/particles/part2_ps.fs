#version 330 core
// A noise particle as a soft round sprite: its colour tinted by the particle image across the
// sprite, its edge fading out, blended by its life (the scene blends by alpha).
// "particleTexture": the particle image (the scene).
in vec4 particleColor;

uniform sampler2D particleTexture;

out vec4 FragColor;

const float softEdgeStart = 0.35;  // of the radius, squared distance
const float imageTint = 0.5;

void main()
{
    vec2 fromCentre = gl_PointCoord * 2.0 - 1.0;
    float edge = 1.0 - smoothstep(softEdgeStart, 1.0, dot(fromCentre, fromCentre));
    vec3 image = texture(particleTexture, gl_PointCoord).rgb;
    vec3 colour = particleColor.rgb * mix(vec3(1.0), image, imageTint);
    FragColor = vec4(colour, particleColor.a * edge);
}
