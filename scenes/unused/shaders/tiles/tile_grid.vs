#version 450 core
// One tile of the tile grid, pushed away from the middle by "offsetter" in its own plane.
// "MVP": the tile's transform, "offsetter": its drift (both set by the grid per tile).
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoord;

uniform mat4 MVP;
uniform vec2 offsetter;

out vec2 tileUv;
out float tileFade;
out float tilePhase;

void main()
{
    tileUv = texCoord;
    tileFade = 1.0;
    tilePhase = 0.0;
    gl_Position = MVP * vec4(position.xy + offsetter, position.z, 1.0);
}
