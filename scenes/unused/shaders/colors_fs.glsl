#version 330 core
// The floor's image, repeated whatever the image's own wrap mode, fading into the scene's dark
// grey with distance so the plane has no hard far edge.
// "texChannel0": the floor image (the scene).
in vec2 TexCoords;
in float viewDistance;

uniform sampler2D texChannel0;

out vec4 FragColor;

const vec3 distanceColour = vec3(0.1);  // the scene's clear colour
const float fadeStart = 4.0;
const float fadeEnd = 24.0;

void main()
{
    vec3 image = texture(texChannel0, fract(TexCoords)).rgb;
    float fade = smoothstep(fadeStart, fadeEnd, viewDistance);
    FragColor = vec4(mix(image, distanceColour, fade), 1.0);
}
