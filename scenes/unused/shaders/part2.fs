#version 330 core
// One particle: a soft round dot in its tint, with the particle texture's colour added (an
// absent texture samples black and leaves the plain dot). Drawn with additive blending.
// "particleTexture": the particle image (asset 81, none in the show's list).
in vec2 TexCoords;
in vec3 Tint;

out vec4 FragColor;

uniform sampler2D particleTexture;

const float intensity = 0.6;

void main()
{
    float fromCentre = length(TexCoords * 2.0 - 1.0);
    float spot = 1.0 - smoothstep(0.0, 1.0, fromCentre);
    vec3 colour = (Tint + texture(particleTexture, TexCoords).rgb) * spot * spot * intensity;
    FragColor = vec4(colour, 1.0);
}
