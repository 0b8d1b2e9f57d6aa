#version 450 core
// One vertex of the batched tiles: the tile's corner offset around its drifting centre.
// "MVP": the grid's transform (set by the grid every draw).
layout(location = 0) in vec3 corner;
layout(location = 1) in vec3 texCoordFade;  // u, v, the tile's fade
layout(location = 2) in vec3 numberCentre;  // tile number, centre x, centre y

uniform mat4 MVP;

out vec2 tileUv;
out float tileFade;
out float tilePhase;

// Neighbouring tiles shimmer out of step.
const float phasePerTile = 0.7;

void main()
{
    tileUv = texCoordFade.xy;
    tileFade = texCoordFade.z;
    tilePhase = numberCentre.x * phasePerTile;
    gl_Position = MVP * vec4(numberCentre.yz + corner.xy, corner.z, 1.0);
}
