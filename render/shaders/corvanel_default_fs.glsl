#version 330 core
// The lit default of the mesh parts (speakers, microphone heads and tops, tape and wheels, spray
// cans, the monitor room and bodies): Blinn-Phong over the mesh's material under the directional
// light and the active point lights, both sides lit. The base colour is the diffuse texture (the
// material colour for a mesh without textures); a normal map bends the normal where the mesh has
// one and tangents; the specular map scales the highlight; the ambient-occlusion map darkens the
// light by its shade raised to "u_ao_intensity" (0: not at all, 1: as the map shows, above 1:
// deeper); the emissive map adds its own light while "u_use_emissive" is set.
// "dirLight", "pointLights", "viewPos": BaseDemoScreen::setLights; "material" and the samplers:
// Mesh::draw; "u_ao_intensity", "u_use_emissive": the scenes (0 and false where a scene sends
// none). "time", "resolution" and "u_camera_pos" are sent too and not read: "viewPos" holds the
// eye, also where a part sends no "u_camera_pos".
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in mat3 TBN;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;
uniform float u_ao_intensity;
uniform bool u_use_emissive;

const float plainSpecular = 0.5;
const float darkestShade = 1e-4;

// The side seen: the vertex normal, bent by the normal map where the mesh has tangents for it.
vec3 surfaceNormal()
{
    vec3 normal = unit(gl_FrontFacing ? Normal : -Normal);
    vec3 tangent = unit(TBN[0]);
    vec3 bitangent = unit(TBN[1]);
    if (!material.has_normal || tangent == vec3(0.0) || bitangent == vec3(0.0)) return normal;
    vec3 mapped = texture(texture_normal1, TexCoords).rgb * 2.0 - 1.0;
    vec3 bent = unit(mat3(tangent, bitangent, normal) * mapped);
    return bent == vec3(0.0) ? normal : bent;
}

vec3 blinnPhong(vec3 toLight, vec3 normal, vec3 toViewer, vec3 base, float specularStrength, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(normal, toLight), 0.0);
    float facing = max(dot(normal, unit(toLight + toViewer)), 0.0);
    float highlight = lambert > 0.0 ? pow(facing, max(material.shininess, 1.0)) : 0.0;
    return diffuse * lambert * base + specular * highlight * specularStrength;
}

void main()
{
    vec3 base = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    float specularStrength = material.has_specular ? texture(texture_specular1, TexCoords).r : plainSpecular;
    // A shade of 0 is kept just above it, where pow(0, 0) would be undefined.
    float shade = material.has_ao ? max(texture(texture_lightmap1, TexCoords).r, darkestShade) : 1.0;
    float occlusion = pow(shade, max(u_ao_intensity, 0.0));
    vec3 normal = surfaceNormal();
    vec3 toViewer = unit(viewPos - FragPos);

    vec3 light = dirLight.ambient * base +
                 blinnPhong(unit(-dirLight.direction), normal, toViewer, base, specularStrength, dirLight.diffuse,
                            dirLight.specular);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float distance = length(toLight);
        float attenuation = pointLightFalloff(pointLights[i], distance);
        light += attenuation * (pointLights[i].ambient * base +
                                blinnPhong(unit(toLight), normal, toViewer, base, specularStrength, pointLights[i].diffuse,
                                           pointLights[i].specular));
    }
    vec3 glow = u_use_emissive && material.has_emissive ? texture(texture_emissive1, TexCoords).rgb : vec3(0.0);
    FragColor = vec4(light * occlusion + glow, 1.0);
}
