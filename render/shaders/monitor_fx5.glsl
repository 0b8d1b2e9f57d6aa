#version 410 core
// part 15: a tunnel in polar coordinates. The depth coordinate 1.5 / radius + 0.5 t runs into the
// screen, the angle coordinate (6 angle + 0.3 t) / pi around it; both are cut into cells of 1/8
// with a lit square of side 1/32 in the middle of each, coloured by cosine ramps along the
// tunnel and darkened towards its far end in the middle.
// "resolution", "time" (music seconds): common uniforms.
out vec4 FragColor;

uniform vec2 resolution;
uniform float time;

const float pi = 3.14159265;
const float depthScale = 1.5;
const float depthSpeed = 0.5;
const float turns = 6.0;
const float turnSpeed = 0.3;
const float cellSize = 1.0 / 8.0;
const float squareSize = 1.0 / 32.0;
const float rampPerUnit = 0.25;   // colour cycles per unit of depth
const float gapLevel = 0.25;      // brightness between the squares

void main()
{
    vec2 p = (2.0 * gl_FragCoord.xy - resolution) / resolution.y;
    // Kept off 0, where the depth coordinate would be infinite.
    float radius = max(length(p), 1e-3);
    vec2 tunnel = vec2((turns * atan(p.y, p.x) + turnSpeed * time) / pi, depthScale / radius + depthSpeed * time);
    vec2 inCell = abs(mod(tunnel, cellSize) - 0.5 * cellSize);
    float square = step(max(inCell.x, inCell.y), 0.5 * squareSize);
    vec3 ramp = 0.5 + 0.5 * cos(2.0 * pi * (rampPerUnit * tunnel.y + vec3(0.0, 0.15, 0.3)));
    float distanceShade = min(radius, 1.0);
    FragColor = vec4(ramp * mix(gapLevel, 1.0, square) * distanceShade, 1.0);
}
