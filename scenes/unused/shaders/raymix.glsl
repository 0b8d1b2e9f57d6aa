#version 330 core
// Ray mix: two spheres traced per pixel, circling "u_obj_ofs", set into the rasterised picture by
// depth. A sphere shows where it is nearer than the scene and fades in over a few centimetres
// where it passes through a surface; it is lit by the scene's fixed lights with Blinn
// highlights. One intersection per sphere, no marching loop.
// "u_screen_texture", "u_depth_texture": the scene's colour and depth (near "near", far "far").
// "model": the pair's own placement (its scale sizes the spheres); "modelView": the pair's space
// to eye space; "projection": the frame's, so a hit's depth compares with the depth buffer's;
// "invView": eye space to world, for the lights; "cameraPos": the eye in world space.
// "u_obj1_col", "u_obj2_col": the spheres' colours. "time" (common uniforms): the orbit.
// Lights (setFixedLights): "dirLight", "pointLights" ("pointLights[0].scale" is not read: the scene
// never sets it), "viewPos". From stubdepth.vs: screenUv, eyeRay, worldRay.
in vec2 screenUv;
in vec3 eyeRay;
in vec3 worldRay;

out vec4 FragColor;

#include "scene_lights.glsl"

uniform sampler2D u_screen_texture;
uniform sampler2D u_depth_texture;
uniform mat4 model;
uniform mat4 modelView;
uniform mat4 projection;
uniform mat4 invView;
uniform float near;
uniform float far;
uniform vec3 cameraPos;
uniform vec3 u_obj_ofs;
uniform vec3 u_obj1_col;
uniform vec3 u_obj2_col;
uniform float time;
uniform vec3 viewPos;

const float sphereRadius = 0.8;
const float orbitRadius = 1.5;
const float orbitSpeed = 0.5;    // radians a second
const float fadeDistance = 0.05; // metres over which a sphere fades in through a surface
const float shininess = 32.0;
const float noHit = 1e30;

// Distance along the unit ray from the eye to the sphere's near side, or noHit.
float hitDistance(vec3 dir, vec3 centre, float radius)
{
    float b = dot(dir, centre);
    float c = dot(centre, centre) - radius * radius;
    float h = b * b - c;
    if (h < 0.0) return noHit;
    float t = b - sqrt(h);
    return t > 0.0 ? t : noHit;
}

// Metres in front of the eye of a depth-buffer value.
float eyeDistance(float depth)
{
    float z = depth * 2.0 - 1.0;
    return 2.0 * near * far / max(far + near - z * (far - near), 1e-6);
}

vec3 direction(vec3 v)
{
    return dot(v, v) > 0.0 ? normalize(v) : vec3(0.0);
}

vec3 lightFrom(vec3 toLight, vec3 diffuse, vec3 specular, vec3 n, vec3 toEye, vec3 albedo)
{
    float facing = max(dot(n, toLight), 0.0);
    float shine = facing > 0.0 ? pow(max(dot(n, direction(toLight + toEye)), 0.0), shininess) : 0.0;
    return diffuse * albedo * facing + specular * shine;
}

vec3 shade(vec3 position, vec3 n, vec3 albedo)
{
    vec3 toEye = direction(viewPos - position);
    vec3 colour = dirLight.ambient * albedo +
                  lightFrom(direction(-dirLight.direction), dirLight.diffuse, dirLight.specular, n, toEye, albedo);
    for (int i = 0; i < 4; ++i) {
        PointLight light = pointLights[i];
        if (!light.isactive) continue;
        float d = distance(light.position, position);
        float falloff = 1.0 / max(light.constant + light.linear * d + light.quadratic * d * d, 1e-4);
        colour += falloff * (light.ambient * albedo +
                             lightFrom(direction(light.position - position), light.diffuse, light.specular, n, toEye,
                                       albedo));
    }
    return colour;
}

void main()
{
    vec4 scene = texture(u_screen_texture, screenUv);
    vec3 eyeDir = direction(eyeRay);
    vec3 orbit = orbitRadius * vec3(cos(time * orbitSpeed), 0.0, sin(time * orbitSpeed));
    vec3 centre1 = (modelView * vec4(u_obj_ofs + orbit, 1.0)).xyz;
    vec3 centre2 = (modelView * vec4(u_obj_ofs - orbit, 1.0)).xyz;
    float radius = sphereRadius * length(vec3(model[0]));
    float t1 = hitDistance(eyeDir, centre1, radius);
    float t2 = hitDistance(eyeDir, centre2, radius);
    float t = min(t1, t2);
    if (t >= noHit) {
        FragColor = scene;
        return;
    }
    vec3 hitEye = eyeDir * t;
    vec4 hitClip = projection * vec4(hitEye, 1.0);
    float hitDepth = hitClip.z / hitClip.w * 0.5 + 0.5;
    float cover = clamp((eyeDistance(texture(u_depth_texture, screenUv).r) - eyeDistance(hitDepth)) / fadeDistance,
                        0.0, 1.0);

    bool first = t1 <= t2;
    vec3 normal = mat3(invView) * ((hitEye - (first ? centre1 : centre2)) / radius);
    vec3 hitWorld = cameraPos + direction(worldRay) * t;
    vec3 sphere = shade(hitWorld, direction(normal), first ? u_obj1_col : u_obj2_col);
    FragColor = vec4(mix(scene.rgb, sphere, cover), scene.a);
}
