#version 330 core
// The first dancer room's dancer, faceted: each triangle lit with its own face normal (from the
// screen-space change of the position) by the directional light and the active point lights, on
// the mesh's diffuse picture or, for a mesh without one, its material colour. Where the mesh has
// the maps and the switches are on, the occlusion map darkens ("u_use_ao") and the emissive map
// glows in "u_emissive_color" ("u_use_emissive"); "u_use_fog" fades it into the room's grey with
// distance from "u_camera_pos". Alpha: clamp(2 - ExplodeLength, 0.1, 1), so triangles thrown far
// by the geometry stage fade.
// "dirLight", "pointLights", "viewPos": BaseDemoScreen::setLights; "material", "texture_diffuse1",
// "texture_emissive1", "texture_lightmap1": Mesh::draw; the switches, "u_emissive_color" and
// "u_camera_pos": the scene. The faceted normal takes the place of the normal map
// ("u_use_normal_map" is not read); "time" and "resolution" are sent too and not read.
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in mat3 TBN;
in float ExplodeLength;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;
uniform bool u_use_emissive;
uniform bool u_use_ao;
uniform bool u_use_fog;
uniform vec3 u_emissive_color;
uniform vec3 u_camera_pos;

const float highlightStrength = 0.5;
const vec3 fogColour = vec3(0.1);
const float fogDensity = 0.08;

// The face's normal, turned to the side the vertex normal points to; the vertex normal where the
// face has none.
vec3 faceNormal()
{
    vec3 face = unit(cross(dFdx(FragPos), dFdy(FragPos)));
    if (face == vec3(0.0)) return unit(Normal);
    return dot(face, Normal) < 0.0 ? -face : face;
}

vec3 phong(vec3 toLight, vec3 normal, vec3 toViewer, vec3 base, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(normal, toLight), 0.0);
    float shine = lambert > 0.0 ? pow(max(dot(toViewer, reflect(-toLight, normal)), 0.0), max(material.shininess, 1.0)) : 0.0;
    return diffuse * lambert * base + specular * shine * highlightStrength;
}

void main()
{
    vec3 base = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    vec3 normal = faceNormal();
    if (!gl_FrontFacing) normal = -normal;
    vec3 toViewer = unit(viewPos - FragPos);

    vec3 colour = dirLight.ambient * base +
                  phong(unit(-dirLight.direction), normal, toViewer, base, dirLight.diffuse, dirLight.specular);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float distance = length(toLight);
        float attenuation = pointLightFalloff(pointLights[i], distance);
        colour += attenuation * (pointLights[i].ambient * base +
                                 phong(unit(toLight), normal, toViewer, base, pointLights[i].diffuse, pointLights[i].specular));
    }
    if (u_use_ao && material.has_ao) colour *= texture(texture_lightmap1, TexCoords).r;
    if (u_use_emissive && material.has_emissive) colour += u_emissive_color * texture(texture_emissive1, TexCoords).rgb;
    if (u_use_fog) colour = mix(colour, fogColour, 1.0 - exp(-fogDensity * length(FragPos - u_camera_pos)));
    FragColor = vec4(colour, clamp(2.0 - ExplodeLength, 0.1, 1.0));
}
