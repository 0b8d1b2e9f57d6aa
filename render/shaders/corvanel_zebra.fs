#version 450 core
// part 6: a programme between two test pictures. Before 1.409788 s and from 16.692 s on, the test
// picture with the channel logo covers the screen and the empty room shows where the picture is
// clear; between them a turning cube (to 5.62 s), four spheres closing in (to 8.571 s) and seven
// metaballs (to 16.692 s). The room is striped diagonally in ten grey levels; rays reflect up to
// four times; one point light casts hard shadows. Alpha carries depth / 100 for the depth of field.
// Ray-march pass (camera tracks): "cameraPos", "invProjection", "invView", "u_clipNear", "u_clipFar".
// Scene: "u_light_p1" (the light), "u_light_fade" (scales the 3D picture, 0 is black), "u_light_p2"
// (x: the spheres stand 8 - x from the centre, and in the last phase greys the stripes by x;
// z: flat brightness), "testbild_text" (test picture), "mtv_overlay" (channel logo).
// Common: "resolution", "partTime".
out vec4 FragColor;

uniform vec2 resolution;
uniform float partTime;
uniform vec3 cameraPos;
uniform mat4 invProjection;
uniform mat4 invView;
uniform float u_clipNear;
uniform float u_clipFar;
uniform vec3 u_light_p1;
uniform float u_light_fade;
uniform vec3 u_light_p2;
uniform sampler2D testbild_text;
uniform sampler2D mtv_overlay;

const float cubeStart = 1.409788;
const float spheresStart = 5.62;
const float metaballsStart = 8.571;
const float secondTestPicture = 16.692;
const int emptyRoom = 0;
const int turningCube = 1;
const int closingSpheres = 2;
const int metaballs = 3;

// The stage sits 5 units in front of a camera at rest, inside the room.
const vec3 stageCentre = vec3(0.0, 0.0, -5.0);
const vec3 roomHalfSize = vec3(6.0, 3.5, 6.0);
const float stripeWidth = 0.6;
const float greyLevels = 10.0;
const float greyedStripe = 0.7;
const vec3 cubeHalfSize = vec3(1.1);
const float cubeRounding = 0.08;
const float sphereStartDistance = 8.0;
const float sphereRadius = 0.9;
const int ballCount = 7;
const float ballMerge = 0.7;
// The balls' paths and radii keep them this close to the centre.
const float ballReach = 2.9;

const int marchSteps = 96;
const int shadowSteps = 48;
const int maxBounces = 4;
const float hitTolerance = 0.001;
const float surfaceLift = 0.01;
const float smallestWeight = 0.05;
const float roomReflectivity = 0.2;
const float objectReflectivity = 0.5;
const float ambient = 0.15;
const float shininess = 48.0;
const float outsideGrey = 0.1;
const float gradientMix = 0.35;
const vec3 gradientLow = vec3(0.25, 0.05, 0.45);
const vec3 gradientHigh = vec3(1.0, 0.6, 0.2);
// The stage is in focus: the depth of field sharpens depth 1.1.
const float focusDistance = 5.0;
const float depthMeasure = 1.1 / focusDistance / 100.0;

int phase;
// The radius around the stage centre that holds the phase's objects; 0 for none.
float objectReach;
mat3 cubeTurn;
vec3 sphereCentres[4];
vec4 balls[ballCount];

mat3 turnAboutY(float a) { return mat3(cos(a), 0.0, -sin(a), 0.0, 1.0, 0.0, sin(a), 0.0, cos(a)); }
mat3 turnAboutX(float a) { return mat3(1.0, 0.0, 0.0, 0.0, cos(a), sin(a), 0.0, -sin(a), cos(a)); }

void placeObjects()
{
    float t = partTime;
    cubeTurn = turnAboutX(0.6 * t) * turnAboutY(0.9 * t);
    float ring = sphereStartDistance - u_light_p2.x;
    objectReach = phase == turningCube ? length(cubeHalfSize)
                : phase == closingSpheres ? abs(ring) + sphereRadius
                : phase == metaballs ? ballReach : 0.0;
    for (int i = 0; i < 4; ++i) {
        float a = 0.785398 + 1.570796 * float(i) + 0.4 * t;
        sphereCentres[i] = stageCentre + ring * vec3(cos(a), sin(a), 0.0);
    }
    for (int i = 0; i < ballCount; ++i) {
        float k = float(i);
        vec3 path = vec3(1.5 * sin(t * (0.7 + 0.11 * k) + 1.3 * k),
                         0.9 * cos(t * (0.5 + 0.07 * k) + 2.1 * k),
                         1.1 * sin(t * (0.6 + 0.05 * k) + 0.7 * k));
        balls[i] = vec4(stageCentre + path, 0.42 + 0.03 * k);
    }
}

#include "distance_shapes.glsl"

float objectDistance(vec3 p)
{
    if (phase == turningCube) return roundedBox(cubeTurn * (p - stageCentre), cubeHalfSize, cubeRounding);
    float d = u_clipFar;
    if (phase == closingSpheres) {
        for (int i = 0; i < 4; ++i) d = min(d, length(p - sphereCentres[i]) - sphereRadius);
    } else {
        for (int i = 0; i < ballCount; ++i) d = smoothUnion(d, length(p - balls[i].xyz) - balls[i].w, ballMerge);
    }
    return d;
}

// Where the ray meets the room's wall from inside, with the wall's normal; -1 from outside the room.
float wallDistance(vec3 origin, vec3 direction, out vec3 normal)
{
    vec3 local = origin - stageCentre;
    normal = vec3(0.0);
    if (any(greaterThan(abs(local), roomHalfSize))) return -1.0;
    vec3 heading = step(0.0, direction) * 2.0 - 1.0;
    vec3 t = (heading * roomHalfSize - local) / (heading * max(abs(direction), 1e-6));
    float nearest = min(t.x, min(t.y, t.z));
    normal = nearest == t.x ? vec3(-heading.x, 0.0, 0.0) : nearest == t.y ? vec3(0.0, -heading.y, 0.0) : vec3(0.0, 0.0, -heading.z);
    return nearest;
}

// The first object along the ray between tStart and tEnd, or -1. Only the stretch inside the sphere
// that holds the objects is marched.
float marchObjects(vec3 origin, vec3 direction, float tStart, float tEnd, int steps)
{
    vec3 fromCentre = origin - stageCentre;
    float b = dot(fromCentre, direction);
    float h = b * b - dot(fromCentre, fromCentre) + objectReach * objectReach;
    if (objectReach <= 0.0 || h < 0.0) return -1.0;
    float t = max(tStart, -b - sqrt(h));
    tEnd = min(tEnd, -b + sqrt(h));
    for (int i = 0; i < steps && t < tEnd; ++i) {
        float d = objectDistance(origin + direction * t);
        if (d < hitTolerance * max(t, 1.0)) return t;
        t += d;
    }
    return -1.0;
}

vec3 objectNormal(vec3 p)
{
    const vec2 e = vec2(0.001, -0.001);
    return normalize(e.xyy * objectDistance(p + e.xyy) + e.yyx * objectDistance(p + e.yyx) +
                     e.yxy * objectDistance(p + e.yxy) + e.xxx * objectDistance(p + e.xxx));
}

// 1 when the light reaches the point, 0 when an object is in the way; the walls hold the light in.
float lightReaches(vec3 from, vec3 towardLight, float lightDistance)
{
    return marchObjects(from, towardLight, 0.0, lightDistance, shadowSteps) < 0.0 ? 1.0 : 0.0;
}

vec3 stripeColour(vec3 p)
{
    // Stepping three levels from stripe to stripe keeps neighbours apart.
    float level = mod(3.0 * floor((p.x + p.y + p.z) / stripeWidth), greyLevels);
    float grey = 0.1 + 0.9 * level / (greyLevels - 1.0);
    if (partTime >= secondTestPicture) grey = mix(grey, greyedStripe, clamp(u_light_p2.x, 0.0, 1.0));
    return vec3(grey);
}

vec3 objectColour()
{
    if (phase == turningCube) return vec3(0.95, 0.45, 0.2);
    if (phase == closingSpheres) return vec3(0.3, 0.7, 0.95);
    return vec3(0.85, 0.85, 0.9);
}

vec3 lit(vec3 p, vec3 normal, vec3 rayDirection, vec3 albedo)
{
    vec3 toLight = u_light_p1 - p;
    float lightDistance = length(toLight);
    vec3 l = toLight / max(lightDistance, 1e-4);
    float diffuse = max(dot(normal, l), 0.0);
    float light = diffuse > 0.0 ? lightReaches(p + normal * surfaceLift, l, lightDistance) : 0.0;
    vec3 halfway = l - rayDirection;
    halfway /= max(length(halfway), 1e-4);
    float specular = pow(max(dot(normal, halfway), 0.0), shininess);
    return albedo * (ambient + diffuse * light) + vec3(0.6 * specular * light);
}

// The colour seen along the ray through up to four mirror bounces, and the distance of the first hit.
vec3 traceRoom(vec3 origin, vec3 direction, out float firstHit)
{
    vec3 colour = vec3(0.0);
    float weight = 1.0;
    float tStart = u_clipNear;
    firstHit = u_clipFar;
    for (int bounce = 0; bounce <= maxBounces; ++bounce) {
        vec3 wallNormal;
        float wall = wallDistance(origin, direction, wallNormal);
        if (wall < tStart) return colour + weight * vec3(outsideGrey);
        float t = marchObjects(origin, direction, tStart, wall, marchSteps);
        bool onWall = t < 0.0;
        if (onWall) t = wall;
        vec3 p = origin + direction * t;
        if (bounce == 0) firstHit = t;
        vec3 normal = onWall ? wallNormal : objectNormal(p);
        vec3 surface = lit(p, normal, direction, onWall ? stripeColour(p) : objectColour());
        float reflectivity = onWall ? roomReflectivity : objectReflectivity;
        if (bounce == maxBounces || weight * reflectivity < smallestWeight) return colour + weight * surface;
        colour += weight * (1.0 - reflectivity) * surface;
        weight *= reflectivity;
        origin = p + normal * surfaceLift;
        direction = reflect(direction, normal);
        tStart = 0.0;
    }
    return colour;
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    bool testPictureShown = partTime < cubeStart || partTime >= secondTestPicture;
    phase = testPictureShown ? emptyRoom
          : partTime < spheresStart ? turningCube
          : partTime < metaballsStart ? closingSpheres : metaballs;

    vec4 testPicture = testPictureShown ? texture(testbild_text, uv) : vec4(0.0);
    vec3 colour = testPicture.rgb;
    float depth = focusDistance;
    // Under an opaque test picture the room would not be seen.
    if (testPicture.a < 1.0) {
        placeObjects();
        vec3 target = (invProjection * vec4(2.0 * uv - 1.0, -1.0, 1.0)).xyz;
        vec3 direction = normalize((invView * vec4(target, 0.0)).xyz);
        vec3 room = traceRoom(cameraPos, direction, depth) + u_light_p2.z;
        room = mix(room, mix(gradientLow, gradientHigh, 0.5 * (uv.x + uv.y)), gradientMix) * u_light_fade;
        colour = mix(room, testPicture.rgb, testPicture.a);
        depth = mix(depth, focusDistance, testPicture.a);
    }
    if (testPictureShown) {
        vec4 logo = texture(mtv_overlay, uv);
        colour = mix(colour, logo.rgb, logo.a);
    }
    FragColor = vec4(colour, depth * depthMeasure);
}
