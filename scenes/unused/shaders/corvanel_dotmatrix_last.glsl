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
const int maxSteps = 64;
const float hitDistance = 0.002;
const vec3 keyDirection = vec3(-0.45, 0.8, 0.4);
const vec3 keyColour = vec3(0.75, 0.72, 0.68);
const vec3 ambient = vec3(0.12, 0.12, 0.15);
const vec3 backdrop = vec3(0.02, 0.02, 0.04);
const float fogDensity = 0.035;
const float lightLinear = 0.09;
const float lightQuadratic = 0.032;
const float twoPi = 6.28318531;

// Set once per pixel in main: the field's turn by the mouse and the beat's kick.
float turnCos, turnSin;
float pulse;

// A direction in the field's own space: turned about its centre by the mouse.
vec3 turned(vec3 v)
{
    return vec3(turnCos * v.x - turnSin * v.z, v.y, turnSin * v.x + turnCos * v.z);
}

// A point in the field's own space: moved by the object offset, then turned; the floor is y = 0.
vec3 fieldSpace(vec3 p)
{
    return turned(p - fieldCentre - u_obj_ofs);
}

vec2 cellOf(vec2 xz)
{
    return clamp(floor(xz / spacing), -halfCount, halfCount - 1.0);
}

float dotRadius(vec2 cell)
{
    vec2 at = (cell + halfCount) * noiseScale + noiseDrift * time;
    float noise = texture(fbmTexture, at).r;
    return smallestRadius + pulsedRadius * noise * (0.55 + 0.45 * pulse);
}

// Distance to the dot of the cell the point stands over (or of the nearest edge cell).
float dotDistance(vec3 q, out vec2 cell)
{
    cell = cellOf(q.xz);
    vec2 centre = (cell + 0.5) * spacing;
    float radius = dotRadius(cell);
    return length(vec3(q.x - centre.x, q.y - radius, q.z - centre.y)) - radius;
}

// A step that reaches no dot: the own dot's distance, but never past the own cell's wall plus the
// gap every dot keeps from it (the dots differ in size, so a neighbour may be nearer).
float safeStep(vec3 q, out vec2 cell)
{
    float own = dotDistance(q, cell);
    vec2 inCell = abs(q.xz - (cell + 0.5) * spacing);
    return min(own, 0.5 * spacing - max(inCell.x, inCell.y) + neighbourGap);
}

vec3 dotNormal(vec3 q)
{
    const vec2 e = vec2(0.001, -0.001);
    vec2 cell;
    return normalize(e.xyy * dotDistance(q + e.xyy, cell) + e.yyx * dotDistance(q + e.yyx, cell) +
                     e.yxy * dotDistance(q + e.yxy, cell) + e.xxx * dotDistance(q + e.xxx, cell));
}

// Where the ray (in field space) enters and leaves the box that holds every dot.
vec2 dotsBox(vec3 origin, vec3 direction)
{
    vec3 boxMin = vec3(-halfCount * spacing, 0.0, -halfCount * spacing);
    vec3 boxMax = vec3(halfCount * spacing, 2.0 * largestRadius, halfCount * spacing);
    vec3 inverse = 1.0 / (direction + vec3(equal(direction, vec3(0.0))) * 1e-6);
    vec3 a = (boxMin - origin) * inverse;
    vec3 b = (boxMax - origin) * inverse;
    vec3 near = min(a, b), far = max(a, b);
    return vec2(max(max(near.x, near.y), near.z), min(min(far.x, far.y), far.z));
}

vec3 pointLight(vec3 p, vec3 n, vec3 position, vec3 colour)
{
    vec3 toLight = position - p;
    float d = length(toLight);
    float facing = d > 0.0 ? max(dot(n, toLight / d), 0.0) : 1.0;
    return colour * facing / (1.0 + lightLinear * d + lightQuadratic * d * d);
}

// Lit in world space; the normal is turned back out of the field's space.
vec3 lit(vec3 p, vec3 fieldNormal, vec3 albedo)
{
    vec3 n = vec3(turnCos * fieldNormal.x + turnSin * fieldNormal.z, fieldNormal.y,
                  -turnSin * fieldNormal.x + turnCos * fieldNormal.z);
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

vec3 floorColour(vec3 q)
{
    vec4 splatter = texture(splatter_tex, fract(q.xz * floorScale));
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
    float angle = iMouse.x / resolution.x * twoPi;
    turnCos = cos(angle);
    turnSin = sin(angle);
    float sinceBeat = fract(partTime * beatsPerSecond);
    pulse = (1.0 - sinceBeat) * (1.0 - sinceBeat);  // a kick on every beat, gone by the next

    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 eye = invProjection * vec4(2.0 * uv - 1.0, -1.0, 1.0);
    vec3 direction = normalize((invView * vec4(eye.xyz, 0.0)).xyz);
    vec3 origin = cameraPos;
    vec3 fieldOrigin = fieldSpace(origin);
    vec3 fieldDirection = turned(direction);

    // The floor is met where the ray comes down to it, short of the wall; the dots are marched
    // only inside their box and in front of the floor.
    float wallAt = direction.z < -1e-4 ? (wallZ - origin.z) / direction.z : u_clipFar;
    float floorAt = fieldDirection.y < 0.0 ? -fieldOrigin.y / fieldDirection.y : u_clipFar;
    if (floorAt > wallAt) floorAt = u_clipFar;
    vec2 box = dotsBox(fieldOrigin, fieldDirection);
    float t = max(box.x, u_clipNear);
    float end = min(min(box.y, floorAt), u_clipFar);
    bool onDot = false;
    vec2 cell = vec2(0.0);
    for (int i = 0; i < maxSteps && t < end; ++i) {
        float d = safeStep(fieldOrigin + fieldDirection * t, cell);
        if (d < hitDistance * t) {
            onDot = true;
            break;
        }
        t += d;
    }

    vec3 colour = background(origin, direction);
    float depth = u_clipFar;
    if (onDot) {
        depth = t;
        colour = lit(origin + direction * t, dotNormal(fieldOrigin + fieldDirection * t), dotColour(cell));
    } else if (floorAt < u_clipFar) {
        depth = floorAt;
        vec3 onFloor = fieldOrigin + fieldDirection * floorAt;
        colour = lit(origin + direction * floorAt, vec3(0.0, 1.0, 0.0), floorColour(onFloor));
    }
    if (depth < u_clipFar) colour = mix(colour, backdrop, 1.0 - exp(-fogDensity * depth));
    FragColor = vec4(colour, 1.0);
}
