#version 450 core
// The graffiti wall: behind the microphones of part 10, and mixed into part 9's skull
// background. The wall image drifts slowly from side to side; the two microphone element images
// are sprayed on it as faded stencils left and right of the middle, swelling with the bass.
// "grafitti_bg": the wall; "texChannel0", "texChannel1": the two elements (scenes). "fft",
// "partTime", "resolution": common uniforms.
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D grafitti_bg;
uniform sampler2D texChannel0;
uniform sampler2D texChannel1;
uniform float fft[512];
uniform float partTime;
uniform vec2 resolution;

const float wallZoom = 0.92;  // of the image shown, leaving room to drift
const float wallDrift = 0.035;
const float wallDriftRate = 0.3;
const vec2 stencil0Centre = vec2(0.2, 0.55);
const vec2 stencil1Centre = vec2(0.8, 0.45);
const float stencilSize = 0.34;  // of the picture height
const float stencilSwell = 0.15;
const float stencilStrength = 0.4;
const float stencilShade = 0.8;

#include "bass.glsl"

// The element as a stencil centred there, size of the picture height; clear outside its square.
vec4 stencil(sampler2D image, vec2 centre, float size, float aspect)
{
    vec2 local = (TexCoords - centre) * vec2(aspect, 1.0) / size + 0.5;
    bool inside = all(greaterThanEqual(local, vec2(0.0))) && all(lessThanEqual(local, vec2(1.0)));
    return inside ? texture(image, local) : vec4(0.0);
}

vec3 sprayed(vec3 wall, vec4 paint)
{
    return mix(wall, paint.rgb * stencilShade, paint.a * stencilStrength);
}

void main()
{
    float aspect = resolution.x / max(resolution.y, 1.0);
    vec2 drift = vec2(wallDrift * sin(wallDriftRate * partTime), 0.0);
    vec3 colour = texture(grafitti_bg, 0.5 + (TexCoords - 0.5) * wallZoom + drift).rgb;

    float size = stencilSize * (1.0 + stencilSwell * bass());
    colour = sprayed(colour, stencil(texChannel0, stencil0Centre, size, aspect));
    colour = sprayed(colour, stencil(texChannel1, stencil1Centre, size, aspect));
    FragColor = vec4(colour, 1.0);
}
