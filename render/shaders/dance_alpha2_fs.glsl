#version 330 core
// part 13's dancer wearing the tunnel pattern, cut to the pose sheet: Phong lighting (shininess
// 32, the directional light and the active point lights) of the colour that "custom_tex" holds at
// the mesh's texture coordinates; the highlight's strength is the red of "custom_diffuse" there,
// lifted on the beat by "skull_jaw_x_angle" (up to twice at 20 degrees). Where the alpha of
// "custom_diffuse" is 0.1 or less the fragment is discarded, elsewhere it is opaque: the pose
// sheet cuts the pattern to the dancer's shape. Where the mesh has the maps for them and the
// switches are on: the normal map bends the normal ("u_use_normal_map"), the occlusion map darkens
// ("u_use_ao"), the emissive map glows in "u_emissive_color" ("u_use_emissive"), and distance from
// "u_camera_pos" fogs the colour away ("u_use_fog").
// "custom_tex": the pattern picture; "custom_diffuse": the pose sheet (asset 29); the switches,
// "u_emissive_color", "u_camera_pos" and "skull_jaw_x_angle": the scene. "dirLight",
// "pointLights", "viewPos": BaseDemoScreen::setLights; "material" and the map samplers:
// Mesh::draw. "time" and "resolution" are sent too and not read.
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in mat3 TBN;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;
uniform sampler2D custom_tex;
uniform sampler2D custom_diffuse;
uniform bool u_use_normal_map;
uniform bool u_use_emissive;
uniform bool u_use_ao;
uniform bool u_use_fog;
uniform vec3 u_emissive_color;
uniform vec3 u_camera_pos;
uniform float skull_jaw_x_angle;

const float shininess = 32.0;
const float cutAlpha = 0.1;
const float fullBeatAngle = 20.0;
const vec3 fogColour = vec3(0.1);
const float fogDensity = 0.08;

// The side seen: the vertex normal, bent by the normal map where it applies and tangents exist.
vec3 surfaceNormal()
{
    vec3 normal = unit(gl_FrontFacing ? Normal : -Normal);
    vec3 tangent = unit(TBN[0]);
    vec3 bitangent = unit(TBN[1]);
    if (!u_use_normal_map || !material.has_normal || tangent == vec3(0.0) || bitangent == vec3(0.0)) return normal;
    vec3 bent = unit(mat3(tangent, bitangent, normal) * (texture(texture_normal1, TexCoords).rgb * 2.0 - 1.0));
    return bent == vec3(0.0) ? normal : bent;
}

vec3 phong(vec3 toLight, vec3 normal, vec3 toViewer, vec3 base, float strength, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(normal, toLight), 0.0);
    float shine = lambert > 0.0 ? pow(max(dot(toViewer, reflect(-toLight, normal)), 0.0), shininess) : 0.0;
    return diffuse * lambert * base + specular * shine * strength;
}

void main()
{
    vec4 sheet = texture(custom_diffuse, TexCoords);
    if (sheet.a <= cutAlpha) discard;
    vec3 base = texture(custom_tex, TexCoords).rgb;
    float beat = clamp(skull_jaw_x_angle / fullBeatAngle, 0.0, 1.0);
    float strength = sheet.r * (1.0 + beat);
    vec3 normal = surfaceNormal();
    vec3 toViewer = unit(viewPos - FragPos);

    vec3 light = dirLight.ambient * base +
                 phong(unit(-dirLight.direction), normal, toViewer, base, strength, dirLight.diffuse, dirLight.specular);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float distance = length(toLight);
        float attenuation = pointLightFalloff(pointLights[i], distance);
        light += attenuation * (pointLights[i].ambient * base +
                                phong(unit(toLight), normal, toViewer, base, strength, pointLights[i].diffuse,
                                      pointLights[i].specular));
    }
    if (u_use_ao && material.has_ao) light *= texture(texture_lightmap1, TexCoords).r;
    if (u_use_emissive && material.has_emissive) light += u_emissive_color * texture(texture_emissive1, TexCoords).rgb;
    if (u_use_fog) light = mix(light, fogColour, 1.0 - exp(-fogDensity * length(FragPos - u_camera_pos)));
    FragColor = vec4(light, 1.0);
}
