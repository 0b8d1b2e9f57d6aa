#version 330 core
// part 13's rings, vinyl and arrows: the mesh's diffuse texture lit by the directional light and
// the active point lights, Phong with the material's shininess, the highlight as strong as the
// specular map's red (none without one). The normal comes only from the normal map: a mesh
// without one (or without tangents) gets only the ambient light. An emissive map adds twice its
// colour; a solid material (no textures) shows its diffuse colour as it is; an occlusion map
// darkens by mix(colour, black, (1 - ao) x 1.8), which reaches black where the map is below 0.45
// (and stays there rather than turning negative). "u_use_fog" fogs the colour away with the
// distance from "u_camera_pos".
// "dirLight", "pointLights", "viewPos": BaseDemoScreen::setLights; "material" and the samplers:
// Mesh::draw; "u_use_fog", "u_camera_pos": the scene. "time", "resolution" and the switches of
// the first dancer-room variant ("u_use_normal_map", "u_use_emissive", "u_use_ao",
// "u_emissive_color") are sent too and not read: the maps apply wherever the mesh has them.
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in mat3 TBN;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;
uniform bool u_use_fog;
uniform vec3 u_camera_pos;

const float emissiveGain = 2.0;
const float occlusionGain = 1.8;
const vec3 fogColour = vec3(0.1);
const float fogDensity = 0.08;

// The normal map's normal in world space; zero where the mesh has no map or no tangents.
vec3 mappedNormal()
{
    vec3 tangent = unit(TBN[0]);
    vec3 bitangent = unit(TBN[1]);
    if (!material.has_normal || tangent == vec3(0.0) || bitangent == vec3(0.0)) return vec3(0.0);
    vec3 normal = unit(gl_FrontFacing ? TBN[2] : -TBN[2]);
    return unit(mat3(tangent, bitangent, normal) * (texture(texture_normal1, TexCoords).rgb * 2.0 - 1.0));
}

// A zero normal lights nothing: the diffuse and highlight terms vanish.
vec3 phong(vec3 toLight, vec3 normal, vec3 toViewer, vec3 base, float strength, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(normal, toLight), 0.0);
    float shine = lambert > 0.0 ? pow(max(dot(toViewer, reflect(-toLight, normal)), 0.0), max(material.shininess, 1.0)) : 0.0;
    return diffuse * lambert * base + specular * shine * strength;
}

vec3 litColour()
{
    vec3 base = texture(texture_diffuse1, TexCoords).rgb;
    float strength = material.has_specular ? texture(texture_specular1, TexCoords).r : 0.0;
    vec3 normal = mappedNormal();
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
    if (material.has_emissive) light += emissiveGain * texture(texture_emissive1, TexCoords).rgb;
    if (material.has_ao) light = mix(light, vec3(0.0), min((1.0 - texture(texture_lightmap1, TexCoords).r) * occlusionGain, 1.0));
    return light;
}

void main()
{
    vec3 colour = material.is_solid ? material.diffuse_color : litColour();
    if (u_use_fog) colour = mix(colour, fogColour, 1.0 - exp(-fogDensity * length(FragPos - u_camera_pos)));
    FragColor = vec4(colour, 1.0);
}
