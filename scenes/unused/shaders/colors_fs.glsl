#version 330 core
// The floor's image over a grey floor by its alpha, repeated whatever the image's own wrap mode,
// fading into the scene's dark grey with distance so the plane has no hard far edge.
// "texChannel0": the floor image (the scene).
in vec2 TexCoords;
in vec3 inView;

uniform sampler2D texChannel0;

out vec4 FragColor;

const vec3 floorColour = vec3(0.32, 0.31, 0.3);
const vec3 distanceColour = vec3(0.1);  // the scene's clear colour
const float fadeStart = 4.0;
const float fadeEnd = 24.0;

void main()
{
    vec4 image = texture(texChannel0, fract(TexCoords));
    float fade = smoothstep(fadeStart, fadeEnd, length(inView));
    FragColor = vec4(mix(mix(floorColour, image.rgb, image.a), distanceColour, fade), 1.0);
}
