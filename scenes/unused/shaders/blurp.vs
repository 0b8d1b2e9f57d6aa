#version 330 core
// The billboard particle scene's cards: one quad per instance, standing at the instance's place
// (a vertex of the scene's model) and always facing the camera, turned in its own plane by the
// instance's angle as the music plays. Cards nearer or farther than the model's own middle are
// out of focus: they grow and soften (the fragment stage fades their edges by Defocus). The
// card's shape follows the logo image's sides ("textureResolution"; square without a logo).
// "modelViewMatrix", "projectionMatrix", "textureResolution": the scene; "time": common uniforms.
layout (location = 0) in vec3 aPos;
layout (location = 1) in vec2 aTexCoords;
layout (location = 2) in vec3 aOffset;   // the instance's place in the model
layout (location = 3) in float aAngle;   // radians in [0, pi)
layout (location = 4) in float aIndex;   // the instance's number

uniform mat4 modelViewMatrix;
uniform mat4 projectionMatrix;
uniform vec2 textureResolution;
uniform float time;

out vec2 TexCoords;
out float Defocus;
out float Hue;

const float cardSize = 14.0;     // eye-space units at the focus
const float focusRange = 40.0;   // eye-space depth from the model's middle to full defocus
const float defocusGrowth = 1.0; // a card at full defocus is this much larger again
const float spinSpeed = 0.5;     // radians a second
const float goldenAngle = 2.39996;

void main()
{
    vec4 centre = modelViewMatrix * vec4(aOffset, 1.0);
    float middle = (modelViewMatrix * vec4(0.0, 0.0, 0.0, 1.0)).z;
    Defocus = clamp(abs(centre.z - middle) / focusRange, 0.0, 1.0);

    float sides = textureResolution.y > 0.0 ? clamp(textureResolution.x / textureResolution.y, 0.25, 4.0) : 1.0;
    float turn = aAngle + time * spinSpeed;
    mat2 spin = mat2(cos(turn), sin(turn), -sin(turn), cos(turn));
    vec2 corner = spin * (aPos.xy * vec2(sides, 1.0)) * cardSize * (1.0 + defocusGrowth * Defocus);
    gl_Position = projectionMatrix * (centre + vec4(corner, 0.0, 0.0));
    TexCoords = aTexCoords;
    Hue = fract(aIndex * goldenAngle / 6.28318);
}
