#version 450 core
// part 7: a dark room with the test picture glowing on a screen in its back wall; in the middle a
// glowing core circled by seven merging metaballs, four orbiting spheres around them and a golden
// cube on the floor. Physically based light (GGX) from an orange and a blue lamp and two dim white
// ones; the core and the screen are emissive; dust drifts in front. Alpha carries depth / 100.
// Ray-march pass (camera tracks): "cameraPos", "invProjection", "invView", "u_clipNear", "u_clipFar".
// Scene: "u_obj_ofs" (moves the objects), "iMouse" (turns them about the vertical, x across the
// render width is a full turn), "lcol_1" to "lcol_4" (added to the lamps' own colours),
// "u_light_p1" to "u_light_p4" (the lamps: orange, blue, white, white), "u_light_fade" (scales all
// lamp light, dust included), "testbild_text" (the screen's picture), "u_emissive_level" (emissive x (1 + level)).
// Common: "resolution", "partTime".
out vec4 FragColor;

uniform vec2 resolution;
uniform float partTime;
uniform vec3 cameraPos;
uniform mat4 invProjection;
uniform mat4 invView;
uniform float u_clipNear;
uniform float u_clipFar;
uniform vec3 u_obj_ofs;
uniform vec2 iMouse;
uniform vec3 lcol_1;
uniform vec3 lcol_2;
uniform vec3 lcol_3;
uniform vec3 lcol_4;
uniform vec3 u_light_p1;
uniform float u_light_fade;
uniform vec3 u_light_p2;
uniform vec3 u_light_p3;
uniform vec3 u_light_p4;
uniform sampler2D testbild_text;
uniform float u_emissive_level;

const float pi = 3.14159265;
// The objects stand 5 units in front of a camera at rest, inside the room.
const vec3 stageCentre = vec3(0.0, 0.0, -5.0);
const vec3 roomHalfSize = vec3(6.0, 2.5, 6.0);
const vec2 screenHalfSize = vec2(2.0, 1.12);
const float screenHeight = 1.0;
const float coreRadius = 0.45;
const int ballCount = 7;
const float ballMerge = 0.8;
// The balls' paths and radii keep them this close to the core.
const float ballReach = 2.2;
const float sphereOrbit = 3.0;
const float sphereRadius = 0.5;
const vec3 cubePlace = vec3(2.8, -1.75, 0.5);
const float cubeHalfSize = 0.75;

const int wall = 0;
const int floorPlane = 1;
const int core = 3;
const int metaball = 4;
const int sphere = 5;
const int cube = 6;

const vec3 orange = vec3(1.0, 0.45, 0.12);
const vec3 blue = vec3(0.15, 0.35, 1.0);
const float colouredLampPower = 22.0;
const vec3 lampColours[4] = vec3[4](orange * colouredLampPower, blue * colouredLampPower, vec3(3.0), vec3(2.0));
const vec3 coreGlow = vec3(1.6, 0.8, 0.35);
const float screenGlow = 0.9;
const float haloStrength = 0.03;
const float ambient = 0.03;

const int marchSteps = 100;
const float hitTolerance = 0.001;
const int dustLayers = 6;
const float dustCell = 0.45;
const vec2 dustDrift = vec2(0.05, 0.12);
// The objects are in focus: the depth of field sharpens depth 1.1.
const float focusDistance = 5.0;
const float depthMeasure = 1.1 / focusDistance / 100.0;

vec3 stage;
mat3 stageTurn;
vec4 balls[ballCount];
vec3 sphereCentres[4];
mat3 cubeTurn;
float nearestCore;

mat3 turnAboutY(float a) { return mat3(cos(a), 0.0, -sin(a), 0.0, 1.0, 0.0, sin(a), 0.0, cos(a)); }

void placeObjects()
{
    float t = partTime;
    stage = stageCentre + u_obj_ofs;
    stageTurn = turnAboutY(2.0 * pi * iMouse.x / resolution.x);
    for (int i = 0; i < ballCount; ++i) {
        float k = float(i);
        float a = t * (0.6 + 0.09 * k) + 0.9 * k;
        float orbit = 0.9 + 0.25 * sin(t * 0.8 + k);
        balls[i] = vec4(orbit * cos(a), 0.6 * sin(t * (0.5 + 0.05 * k) + 2.0 * k), orbit * sin(a), 0.3 + 0.03 * k);
    }
    for (int i = 0; i < 4; ++i) {
        float a = 0.5 * pi * float(i) + 0.35 * t;
        sphereCentres[i] = vec3(sphereOrbit * cos(a), 0.8 * sin(a), sphereOrbit * sin(a));
    }
    cubeTurn = turnAboutY(0.3 * t);
}

#include "distance_shapes.glsl"

// x: the distance to the nearest surface; y: its material.
vec2 nearest(vec2 a, float d, int material) { return d < a.x ? vec2(d, float(material)) : a; }

vec2 sceneDistance(vec3 p)
{
    vec3 q = abs(p - stageCentre) - roomHalfSize;
    vec2 hit = vec2(-max(q.x, max(q.y, q.z)), float(q.y > max(q.x, q.z) && p.y < stageCentre.y ? floorPlane : wall));

    vec3 local = stageTurn * (p - stage);
    float coreDistance = length(local) - coreRadius;
    nearestCore = min(nearestCore, coreDistance);
    hit = nearest(hit, coreDistance, core);
    // The balls are costly: far from them, the sphere around their paths stands in.
    float blobs = length(local) - ballReach;
    if (blobs < hit.x) {
        blobs = u_clipFar;
        for (int i = 0; i < ballCount; ++i) blobs = smoothUnion(blobs, length(local - balls[i].xyz) - balls[i].w, ballMerge);
        hit = nearest(hit, blobs, metaball);
    }
    float spheres = u_clipFar;
    for (int i = 0; i < 4; ++i) spheres = min(spheres, length(local - sphereCentres[i]) - sphereRadius);
    hit = nearest(hit, spheres, sphere);
    return nearest(hit, roundedBox(cubeTurn * (local - cubePlace), vec3(cubeHalfSize), 0.06), cube);
}

// The distance along the ray to the first surface (or u_clipFar) and its material.
vec2 march(vec3 origin, vec3 direction)
{
    float t = u_clipNear;
    for (int i = 0; i < marchSteps && t < u_clipFar; ++i) {
        vec2 hit = sceneDistance(origin + direction * t);
        if (hit.x < hitTolerance * max(t, 1.0)) return vec2(t, hit.y);
        t += hit.x;
    }
    return vec2(u_clipFar, float(wall));
}

vec3 normalAt(vec3 p)
{
    const vec2 e = vec2(0.001, -0.001);
    return normalize(e.xyy * sceneDistance(p + e.xyy).x + e.yyx * sceneDistance(p + e.yyx).x +
                     e.yxy * sceneDistance(p + e.yxy).x + e.xxx * sceneDistance(p + e.xxx).x);
}

struct Surface {
    vec3 albedo;
    float metallic;
    float roughness;
    vec3 emissive;
};

// The screen's picture where p lies on the back wall inside the screen, else nothing.
vec4 screenPicture(vec3 p)
{
    vec2 onWall = (p.xy - stageCentre.xy - vec2(0.0, screenHeight)) / screenHalfSize;
    bool onBackWall = p.z < stageCentre.z - roomHalfSize.z + 0.01;
    if (!onBackWall || any(greaterThan(abs(onWall), vec2(1.0)))) return vec4(0.0);
    return texture(testbild_text, 0.5 * onWall + 0.5);
}

Surface surfaceAt(vec3 p, int material)
{
    float emissiveScale = 1.0 + u_emissive_level;
    if (material == core) return Surface(vec3(0.0), 0.0, 1.0, coreGlow * emissiveScale);
    if (material == metaball) return Surface(vec3(0.9, 0.92, 0.95), 0.9, 0.25, vec3(0.0));
    if (material == sphere) return Surface(vec3(0.8, 0.15, 0.3), 0.0, 0.2, vec3(0.0));
    if (material == cube) return Surface(vec3(1.0, 0.78, 0.34), 1.0, 0.3, vec3(0.0));
    if (material == floorPlane) return Surface(vec3(0.12), 0.0, 0.45, vec3(0.0));
    vec4 picture = screenPicture(p);
    if (picture.a > 0.0) return Surface(vec3(0.02), 0.0, 0.1, picture.rgb * picture.a * screenGlow * emissiveScale);
    return Surface(vec3(0.3, 0.32, 0.36), 0.0, 0.85, vec3(0.0));
}

float ggx(float nh, float roughness)
{
    float a2 = roughness * roughness * roughness * roughness;
    float d = nh * nh * (a2 - 1.0) + 1.0;
    return a2 / (pi * d * d);
}

float smithGeometry(float nv, float nl, float roughness)
{
    float k = (roughness + 1.0) * (roughness + 1.0) / 8.0;
    return nv / (nv * (1.0 - k) + k) * nl / (nl * (1.0 - k) + k);
}

vec3 baseReflectance(Surface s) { return mix(vec3(0.04), s.albedo, s.metallic); }

vec3 lampLight(Surface s, vec3 p, vec3 normal, vec3 toEye, vec3 lampPosition, vec3 lampColour)
{
    vec3 toLamp = lampPosition - p;
    float distance2 = max(dot(toLamp, toLamp), 1e-4);
    vec3 l = toLamp * inversesqrt(distance2);
    float nl = max(dot(normal, l), 0.0);
    if (nl <= 0.0) return vec3(0.0);
    vec3 halfway = l + toEye;
    halfway /= max(length(halfway), 1e-4);
    float nv = max(dot(normal, toEye), 1e-3);
    vec3 f0 = baseReflectance(s);
    vec3 fresnel = f0 + (1.0 - f0) * pow(clamp(1.0 - dot(halfway, toEye), 0.0, 1.0), 5.0);
    vec3 specular = fresnel * ggx(max(dot(normal, halfway), 0.0), s.roughness) *
                    smithGeometry(nv, nl, s.roughness) / (4.0 * nv * nl);
    vec3 diffuse = (1.0 - fresnel) * (1.0 - s.metallic) * s.albedo / pi;
    return (diffuse + specular) * lampColour * nl / distance2;
}

// The room's light from a direction, for the reflections the lamps alone would not give: the
// orange side, the blue side and the core's glow ahead.
vec3 roomGlow(vec3 direction)
{
    vec3 sides = mix(orange, blue, 0.5 + 0.5 * direction.x);
    return 0.25 * sides * (0.6 + 0.4 * direction.y) + 0.1 * coreGlow * max(-direction.z, 0.0);
}

// Fresnel for light from all around, damped by roughness.
vec3 fresnelRough(Surface s, float nv)
{
    vec3 f0 = baseReflectance(s);
    return f0 + (max(vec3(1.0 - s.roughness), f0) - f0) * pow(clamp(1.0 - nv, 0.0, 1.0), 5.0);
}

vec3 shade(vec3 p, vec3 direction, int material)
{
    Surface s = surfaceAt(p, material);
    vec3 normal = normalAt(p);
    vec3 toEye = -direction;
    vec3 lamps = lampLight(s, p, normal, toEye, u_light_p1, lampColours[0] + lcol_1) +
                 lampLight(s, p, normal, toEye, u_light_p2, lampColours[1] + lcol_2) +
                 lampLight(s, p, normal, toEye, u_light_p3, lampColours[2] + lcol_3) +
                 lampLight(s, p, normal, toEye, u_light_p4, lampColours[3] + lcol_4);
    vec3 mirrored = reflect(direction, normal);
    vec3 fresnel = fresnelRough(s, max(dot(normal, toEye), 0.0));
    vec3 surroundings = (s.albedo * (1.0 - s.metallic) * ambient + fresnel * roomGlow(mirrored)) * u_light_fade;
    return surroundings + lamps * u_light_fade + s.emissive;
}

float hash(vec3 p)
{
    p = fract(p * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yxz + 33.33);
    return fract((p.x + p.y) * p.z);
}

// Specks on planes across the view in front of the first hit, lit by the orange and blue lamps.
vec3 dust(vec3 origin, vec3 direction, float hitDistance)
{
    vec3 light = vec3(0.0);
    if (direction.z > -0.05) return light;
    for (int layer = 0; layer < dustLayers; ++layer) {
        float k = float(layer);
        float t = (1.0 + 1.3 * k) / -direction.z;
        if (t > hitDistance) break;
        vec3 p = origin + direction * t;
        vec2 drifted = p.xy / dustCell + dustDrift * partTime * (1.0 + 0.3 * k) + 17.0 * k;
        vec2 cell = floor(drifted);
        float size = hash(vec3(cell, k));
        vec2 speck = vec2(hash(vec3(cell, k + 7.0)), hash(vec3(cell, k + 13.0)));
        float distance = length(fract(drifted) - speck);
        float brightness = (1.0 - smoothstep(0.0, 0.06 * size + 1e-3, distance)) * step(0.55, size);
        vec3 tint = mix(orange, blue, smoothstep(-2.0, 2.0, p.x));
        light += brightness * tint * 0.5;
    }
    return light * u_light_fade;
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec3 target = (invProjection * vec4(2.0 * uv - 1.0, -1.0, 1.0)).xyz;
    vec3 direction = normalize((invView * vec4(target, 0.0)).xyz);
    placeObjects();
    nearestCore = u_clipFar;

    vec2 hit = march(cameraPos, direction);
    float haloReach = nearestCore;
    vec3 colour = shade(cameraPos + direction * hit.x, direction, int(hit.y));
    colour += coreGlow * (1.0 + u_emissive_level) * haloStrength / (0.02 + haloReach * haloReach);
    colour += dust(cameraPos, direction, hit.x);
    // Filmic curve on non-negative light: a negative emissive level must not reach the picture.
    colour = max(colour, 0.0);
    colour = colour / (1.0 + colour);
    FragColor = vec4(pow(colour, vec3(1.0 / 2.2)), hit.x * depthMeasure);
}
