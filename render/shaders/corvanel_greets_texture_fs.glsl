#version 330 core
// The greeting cards of part 11, drawn blended onto the tape: the card picture that a track
// chooses, lit by the directional light and the active point lights (Blinn-Phong), and shown by
// its own alpha. Where switched on: the mesh's normal map bends the normal, its ambient-occlusion
// map darkens the light, the card's bright ink glows in the emissive colour (to be caught by the
// bloom), and fog fades the card towards the scene's clear colour with distance.
// "custom_diffuse": the card picture (greets:greets_texture_1 or _2); "u_use_fog",
// "u_use_normal_map", "u_use_emissive", "u_use_ao", "u_emissive_color": the scene.
// "dirLight", "pointLights", "viewPos": BaseDemoScreen::setLights; "material",
// "texture_normal1", "texture_lightmap1": Mesh::draw. "time", "resolution" and "u_camera_pos" are
// sent too and not read ("viewPos" holds the eye).
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in mat3 TBN;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;
uniform sampler2D custom_diffuse;
uniform bool u_use_fog;
uniform bool u_use_normal_map;
uniform bool u_use_emissive;
uniform bool u_use_ao;
uniform vec3 u_emissive_color;

const float cardSpecular = 0.3;
const float inkFrom = 0.55;      // brightness where the ink starts to glow
const float inkFull = 0.95;
const float glowGain = 0.2;      // of the emissive colour on full ink
const float fogDensity = 0.08;   // per unit of distance
const vec3 fogColour = vec3(0.1, 0.1, 0.15);

vec3 surfaceNormal()
{
    vec3 normal = unit(gl_FrontFacing ? Normal : -Normal);
    vec3 tangent = unit(TBN[0]);
    vec3 bitangent = unit(TBN[1]);
    if (!(u_use_normal_map && material.has_normal) || tangent == vec3(0.0) || bitangent == vec3(0.0)) return normal;
    vec3 bent = unit(mat3(tangent, bitangent, normal) * (texture(texture_normal1, TexCoords).rgb * 2.0 - 1.0));
    return bent == vec3(0.0) ? normal : bent;
}

vec3 blinnPhong(vec3 toLight, vec3 normal, vec3 toViewer, vec3 base, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(normal, toLight), 0.0);
    float facing = max(dot(normal, unit(toLight + toViewer)), 0.0);
    float highlight = lambert > 0.0 ? pow(facing, max(material.shininess, 1.0)) : 0.0;
    return diffuse * lambert * base + specular * highlight * cardSpecular;
}

void main()
{
    vec4 card = texture(custom_diffuse, TexCoords);
    vec3 normal = surfaceNormal();
    vec3 toViewer = unit(viewPos - FragPos);

    vec3 light = dirLight.ambient * card.rgb +
                 blinnPhong(unit(-dirLight.direction), normal, toViewer, card.rgb, dirLight.diffuse, dirLight.specular);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float distance = length(toLight);
        float attenuation = pointLightFalloff(pointLights[i], distance);
        light += attenuation * (pointLights[i].ambient * card.rgb +
                                blinnPhong(unit(toLight), normal, toViewer, card.rgb, pointLights[i].diffuse,
                                           pointLights[i].specular));
    }
    if (u_use_ao && material.has_ao) light *= texture(texture_lightmap1, TexCoords).r;
    if (u_use_emissive) {
        float ink = smoothstep(inkFrom, inkFull, max(card.r, max(card.g, card.b)));
        light += u_emissive_color * ink * glowGain;
    }
    if (u_use_fog) light = mix(light, fogColour, 1.0 - exp(-fogDensity * distance(viewPos, FragPos)));
    FragColor = vec4(light, card.a);
}
