#version 330 core
// The shell of the model-camera warehouse: its texture (or material colour) under a sky-and-
// ground ambient from the directional light (surfaces facing up get all of it, facing down a
// third), darkened in the creases of the ambient-occlusion map, with Blinn highlights from the
// directional light and the active point lights, the normal map where the mesh has one, and the
// emissive map glowing in "u_emissive_color".
// Lights (the family's setFixedLights): "dirLight", "pointLights" ("pointLights[0].scale" is not
// read: the scene never sets it), "viewPos". Mesh::draw: "material", "texture_diffuse1",
// "texture_specular1", "texture_normal1", "texture_emissive1", "texture_lightmap1". The scene:
// "u_use_normal_map", "u_use_ao", "u_use_emissive", "u_emissive_color".
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in mat3 TBN;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;
uniform bool u_use_normal_map;
uniform bool u_use_ao;
uniform bool u_use_emissive;
uniform vec3 u_emissive_color;

const float groundShare = 0.35;    // ambient left on a face turned straight down
const float plainSpecular = 0.3;   // highlight strength without a specular map

vec3 blinn(vec3 toLight, vec3 normal, vec3 toViewer, vec3 base, float specularStrength, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(normal, toLight), 0.0);
    float highlight = pow(max(dot(normal, unit(toLight + toViewer)), 0.0), max(material.shininess, 1.0));
    return diffuse * lambert * base + specular * highlight * specularStrength * step(0.0, lambert);
}

void main()
{
    vec3 base = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    float specularStrength = material.has_specular ? texture(texture_specular1, TexCoords).r : plainSpecular;
    float occlusion = u_use_ao && material.has_ao ? texture(texture_lightmap1, TexCoords).r : 1.0;
    vec3 normal = unit(Normal);
    // A mesh imported without tangents has zero TBN columns: its vertex normal stays.
    if (u_use_normal_map && material.has_normal && dot(TBN[0], TBN[0]) > 0.0) {
        vec3 mapped = unit(TBN * (texture(texture_normal1, TexCoords).rgb * 2.0 - 1.0));
        if (dot(mapped, mapped) > 0.0) normal = mapped;
    }
    if (!gl_FrontFacing) normal = -normal;
    vec3 toViewer = unit(viewPos - FragPos);

    float skyward = mix(groundShare, 1.0, normal.y * 0.5 + 0.5);
    vec3 colour = dirLight.ambient * skyward * base * occlusion +
                  blinn(unit(-dirLight.direction), normal, toViewer, base, specularStrength, dirLight.diffuse,
                        dirLight.specular);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float d = length(toLight);
        float attenuation = pointLightFalloff(pointLights[i], d);
        colour += attenuation * (pointLights[i].ambient * base * occlusion +
                                 blinn(unit(toLight), normal, toViewer, base, specularStrength, pointLights[i].diffuse,
                                       pointLights[i].specular));
    }
    if (u_use_emissive && material.has_emissive) colour += texture(texture_emissive1, TexCoords).rgb * u_emissive_color;
    FragColor = vec4(colour, 1.0);
}
