#version 330 core
// The particle warehouse's instanced quads: each instance is a small square facing the camera
// at its grid position, spun about its centre by its own angle and the music time, tinted by
// its height (amber low, blue high) and its number, and dimmer the farther it is.
// Attributes: 0 corner (x, y from -1 to 1), 1 texture coordinate, 2 the instance's position,
// 3 its angle (radians), 4 its number.
// "model": the grid's place in the world. "nview": the camera's turn, whose right and up vectors
// lay each square facing the camera. "view": into the eye. "projectionMatrix" (45 degrees, near
// 1, far 10,000): onto the screen; an instance nearer than its near plane is dropped whole.
// "projection": the scene's (near 0.1, far 100), in whose depth range the depth is written, so
// the building hides the instances behind it. "modelViewMatrix" (view x model): the instance's
// centre in the eye. "time": the music time.
layout (location = 0) in vec3 aCorner;
layout (location = 1) in vec2 aTexCoords;
layout (location = 2) in vec3 aInstancePosition;
layout (location = 3) in float aAngle;
layout (location = 4) in float aNumber;

out vec2 TexCoords;
out vec3 Tint;

uniform mat4 model;
uniform mat4 nview;
uniform mat4 view;
uniform mat4 projectionMatrix;
uniform mat4 projection;
uniform mat4 modelViewMatrix;
uniform float time;

const float halfSize = 0.012;
const float spinRate = 0.5;          // radians per second
const vec3 lowTint = vec3(1.0, 0.55, 0.2);
const vec3 highTint = vec3(0.25, 0.6, 1.0);
const float tintHeight = 0.75;       // world height above and below 0 where the tint is all one
const float distanceFade = 0.08;     // per square unit of distance
const float goldenFraction = 0.618034;
const vec4 dropped = vec4(0.0, 0.0, 2.0, 1.0);  // beyond the far plane

void main()
{
    vec3 world = (model * vec4(aInstancePosition, 1.0)).xyz;
    float angle = aAngle + time * spinRate;
    vec2 spun = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * aCorner.xy * halfSize;
    vec3 right = vec3(nview[0][0], nview[1][0], nview[2][0]);
    vec3 up = vec3(nview[0][1], nview[1][1], nview[2][1]);
    vec4 eye = view * vec4(world + right * spun.x + up * spun.y, 1.0);

    vec4 centre = modelViewMatrix * vec4(aInstancePosition, 1.0);
    vec4 centreClip = projectionMatrix * centre;
    vec4 clip = projectionMatrix * eye;
    clip.z = (projection * eye).z;
    gl_Position = centreClip.z < -centreClip.w ? dropped : clip;

    float height = clamp(world.y / tintHeight * 0.5 + 0.5, 0.0, 1.0);
    float variation = 0.75 + 0.25 * fract(aNumber * goldenFraction);
    float fade = 1.0 / (1.0 + distanceFade * dot(centre.xyz, centre.xyz));
    Tint = mix(lowTint, highTint, height) * variation * fade;
    TexCoords = aTexCoords;
}
