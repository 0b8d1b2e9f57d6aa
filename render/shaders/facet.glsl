#version 440 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform float u_facet_intensity;

const float sqrt3 = 1.7320508;

// Centre of hexagon (i, j) of a row with parity odd, cells of size ra.
vec2 cellCentre(float i, float j, float odd, float ra)
{
    return vec2(sqrt3 * ra * (i + 0.5 * odd), 1.5 * j * ra);
}

// Hexagonal facets of size u_facet_intensity, each with a small lens of its own.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    float ra = u_facet_intensity;
    if (ra == 0.0) {
        FragColor = texture(renderTexture, uv);
        return;
    }
    vec2 u = uv + 1.0;
    float row = floor(u.y / (1.5 * ra));
    float odd = mod(row, 2.0);
    float column = floor(u.x / (sqrt3 * ra) - odd * 0.5);

    // The nearest of three candidate centres; an earlier one wins a tie.
    vec2 centre = cellCentre(column, row, odd, ra);
    vec2 candidate = cellCentre(column + 1.0, row, odd, ra);
    if (dot(u - candidate, u - candidate) < dot(u - centre, u - centre)) centre = candidate;
    candidate = cellCentre(column + odd, row + 1.0, 1.0 - odd, ra);
    if (dot(u - candidate, u - candidate) < dot(u - centre, u - centre)) centre = candidate;

    vec2 d = u - centre;
    vec2 source = (u - 1.0) + 2.0 * d;
    vec2 p = (d - 0.5 * ra) * 2.0;
    source -= vec2((1.0 - p.y * p.y) * p.x, (1.0 - p.x * p.x) * p.y) * ra;
    vec4 o = texture(renderTexture, source);
    FragColor = max(vec4(0.0), o - length(2.0 * source - 1.0) * 0.4);
}
