#version 450 core
// The dot-matrix test scene: a field of 16 x 16 dots (spheres) standing on a splattered floor,
// each dot's size pulsing with the beat and a drifting fractal-noise image, lit by a fixed key
// light and the scene's four point lights, before a far wall that shows the test-card text.
// Ray-march pass: "invProjection", "invView", "cameraPos" (the ray), "u_clipNear", "u_clipFar"
// (how far it goes). Not read: "model", "modelView", "projection", "u_depth_texture" and
// "u_screen_texture" (the target this pass draws into).
// Common uniforms: "resolution", "partTime" (the beat), "time" (music seconds, the noise drift).
// Scene: "u_obj_ofs" (moves the field and its floor), "iMouse" (turns the field, one turn across
// the picture's width), "lcol_1".."lcol_4" and "u_light_p1".."u_light_p4" (the point lights'
// colours and positions), "u_light_fade" (light 1's strength), "testbild_text" (the wall),
// "splatter_tex" (the floor), "fbmTexture" (each dot's size).
out vec4 FragColor;

uniform mat4 invProjection;
uniform mat4 invView;
uniform vec3 cameraPos;
uniform float u_clipNear;
uniform float u_clipFar;
uniform vec2 resolution;
uniform float partTime;
uniform float time;
uniform vec3 u_obj_ofs;
uniform vec2 iMouse;
uniform vec3 lcol_1, lcol_2, lcol_3, lcol_4;
uniform vec3 u_light_p1, u_light_p2, u_light_p3, u_light_p4;
uniform float u_light_fade;
uniform sampler2D testbild_text;
uniform sampler2D splatter_tex;
uniform sampler2D fbmTexture;

const float beatsPerSecond = 134.0 / 60.0;
const float halfCount = 8.0;  // dots from the centre to each side
const float spacing = 1.0;
const vec3 fieldCentre = vec3(0.0, -1.0, -10.0);  // on the floor, in front of the rest camera
const float smallestRadius = 0.1;
const float pulsedRadius = 0.32;
const float largestRadius = smallestRadius + pulsedRadius;
const float neighbourGap = 0.5 * spacing - largestRadius;  // the least room around every dot
const float noiseScale = 0.03;  // of the image per dot
const vec2 noiseDrift = vec2(0.013, 0.007);  // image per second
const float wallZ = -30.0;
const float wallScale = 0.04;  // of the image per unit
const float floorScale = 0.08;
const int maxSteps = 96;
const float hitDistance = 0.002;
const vec3 keyDirection = vec3(-0.45, 0.8, 0.4);
const vec3 keyColour = vec3(0.75, 0.72, 0.68);
const vec3 ambient = vec3(0.12, 0.12, 0.15);
const vec3 backdrop = vec3(0.02, 0.02, 0.04);
const float fogDensity = 0.035;
const float lightLinear = 0.09;
const float lightQuadratic = 0.032;
const float twoPi = 6.28318531;

// The field's own space: moved by the object offset, turned about its centre by the mouse.
vec3 fieldSpace(vec3 p)
{
    vec3 q = p - fieldCentre - u_obj_ofs;
    float angle = iMouse.x / resolution.x * twoPi;
    float c = cos(angle), s = sin(angle);
    return vec3(c * q.x - s * q.z, q.y, s * q.x + c * q.z);
}

vec2 cellOf(vec2 xz)
{
    return clamp(floor(xz / spacing), -halfCount, halfCount - 1.0);
}

// A kick on every beat that dies away before the next one.
float beatPulse()
{
    float sinceBeat = fract(partTime * beatsPerSecond);
    return (1.0 - sinceBeat) * (1.0 - sinceBeat);
}

float dotRadius(vec2 cell)
{
    vec2 at = (cell + halfCount) * noiseScale + noiseDrift * time;
    float noise = texture(fbmTexture, at).r;
    return smallestRadius + pulsedRadius * noise * (0.55 + 0.45 * beatPulse());
}

// Distance to the dot of the cell the point is over (or the nearest edge cell) in field space.
float dotDistance(vec3 q, out vec2 cell)
{
    cell = cellOf(q.xz);
    vec2 centre = (cell + 0.5) * spacing;
    float radius = dotRadius(cell);
    return length(vec3(q.x - centre.x, q.y - radius, q.z - centre.y)) - radius;
}

// The least distance to any other dot: past the own cell's wall (or the field's edge) and the
// gap every dot keeps, or down to the tops of the largest dots.
float otherDotsBound(vec3 q)
{
    vec2 local = abs(q.xz) - halfCount * spacing;
    float outside = length(max(local, 0.0));
    vec2 centre = (cellOf(q.xz) + 0.5) * spacing;
    vec2 inCell = abs(q.xz - centre);
    float wall = outside > 0.0 ? outside : 0.5 * spacing - max(inCell.x, inCell.y);
    return max(wall + neighbourGap, q.y - 2.0 * largestRadius);
}

// 0 = floor, 1 = dot; distance in x. A bounded step for marching, the true surface for normals.
vec2 scene(vec3 p, bool forMarching, out vec2 cell)
{
    vec3 q = fieldSpace(p);
    float dots = dotDistance(q, cell);
    if (forMarching) dots = min(dots, otherDotsBound(q));
    return q.y < dots ? vec2(q.y, 0.0) : vec2(dots, 1.0);
}

vec3 normalAt(vec3 p)
{
    const vec2 e = vec2(0.001, -0.001);
    vec2 cell;
    return normalize(e.xyy * scene(p + e.xyy, false, cell).x + e.yyx * scene(p + e.yyx, false, cell).x +
                     e.yxy * scene(p + e.yxy, false, cell).x + e.xxx * scene(p + e.xxx, false, cell).x);
}

vec3 pointLight(vec3 p, vec3 n, vec3 position, vec3 colour)
{
    vec3 toLight = position - p;
    float d = length(toLight);
    float facing = d > 0.0 ? max(dot(n, toLight / d), 0.0) : 1.0;
    return colour * facing / (1.0 + lightLinear * d + lightQuadratic * d * d);
}

vec3 lit(vec3 p, vec3 n, vec3 albedo)
{
    vec3 light = ambient + keyColour * max(dot(n, normalize(keyDirection)), 0.0);
    light += pointLight(p, n, u_light_p1, lcol_1) * u_light_fade;
    light += pointLight(p, n, u_light_p2, lcol_2);
    light += pointLight(p, n, u_light_p3, lcol_3);
    light += pointLight(p, n, u_light_p4, lcol_4);
    return albedo * light;
}

vec3 dotColour(vec2 cell)
{
    float hue = dot(cell, vec2(0.031, 0.047)) + 0.1 * time;
    return 0.55 + 0.45 * cos(twoPi * (hue + vec3(0.0, 0.33, 0.67)));
}

vec3 floorColour(vec3 p)
{
    vec4 splatter = texture(splatter_tex, fract(fieldSpace(p).xz * floorScale));
    return mix(vec3(0.18), splatter.rgb, splatter.a * 0.85);
}

// The far wall with the text on it, when the ray meets it; dark otherwise.
vec3 background(vec3 origin, vec3 direction)
{
    if (direction.z >= -1e-4) return backdrop;
    float along = (wallZ - origin.z) / direction.z;
    vec2 onWall = (origin + direction * along).xy * wallScale + 0.5;
    if (any(lessThan(onWall, vec2(0.0))) || any(greaterThan(onWall, vec2(1.0)))) return backdrop;
    vec4 text = texture(testbild_text, onWall);
    return mix(backdrop, text.rgb, text.a);
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 eye = invProjection * vec4(2.0 * uv - 1.0, -1.0, 1.0);
    vec3 direction = normalize((invView * vec4(eye.xyz, 0.0)).xyz);
    vec3 origin = cameraPos;

    float t = u_clipNear;
    bool found = false;
    float material = 0.0;
    vec2 cell = vec2(0.0);
    for (int i = 0; i < maxSteps && t < u_clipFar; ++i) {
        vec2 d = scene(origin + direction * t, true, cell);
        if (d.x < hitDistance * t) {
            found = true;
            material = d.y;
            break;
        }
        t += d.x;
    }

    vec3 colour = background(origin, direction);
    if (found) {
        vec3 p = origin + direction * t;
        vec3 albedo = material > 0.5 ? dotColour(cell) : floorColour(p);
        float fog = 1.0 - exp(-fogDensity * t);
        colour = mix(lit(p, normalAt(p), albedo), backdrop, fog);
    }
    FragColor = vec4(colour, 1.0);
}
