#version 150
// White edges over a red fill, both at the opacity "wireframe_alpha": a fragment within about a
// pixel of its triangle's edge (by the barycentric coordinates of geom_wireframe.glsl, measured
// in screen pixels) is white, fading to the fill across half a pixel.
// "wireframe_alpha": skull:skull_wf_alpha (parts 5 and 9, held within [0, 1]).
in vec3 Barycentric;

out vec4 FragColor;

uniform float wireframe_alpha;

const vec3 fillColour = vec3(0.75, 0.04, 0.04);
const vec3 edgeColour = vec3(1.0);
const float edgeWidth = 1.0;  // pixels
const float edgeFade = 0.5;   // pixels

void main()
{
    vec3 pixels = Barycentric / max(fwidth(Barycentric), vec3(1e-6));
    float nearest = min(pixels.x, min(pixels.y, pixels.z));
    float edge = 1.0 - smoothstep(edgeWidth, edgeWidth + edgeFade, nearest);
    FragColor = vec4(mix(fillColour, edgeColour, edge), wireframe_alpha);
}
