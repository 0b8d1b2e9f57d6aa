#version 330 core
// The eyes of the model-camera warehouse's figures: spheres that light themselves in
// "u_emissive_color" (through the emissive map where the mesh has one), brightest where they face
// the viewer, so under bloom they shine with a halo; round them, their own colour under the
// directional light, and a glint from each active point light.
// Lights (the family's setFixedLights): "dirLight", "pointLights", "viewPos". Mesh::draw:
// "material", "texture_diffuse1", "texture_emissive1", "texture_lightmap1". The scene:
// "u_use_emissive", "u_emissive_color", "u_use_ao". "u_use_normal_map" is sent too: a glassy
// sphere has no use for it.
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;

out vec4 FragColor;

struct DirLight {
    vec3 direction;
    vec3 ambient;
    vec3 diffuse;
};

struct PointLight {
    vec3 position;
    vec3 specular;
    bool isactive;
};

#include "mesh_material.glsl"

uniform DirLight dirLight;
uniform PointLight pointLights[4];
uniform vec3 viewPos;
uniform bool u_use_emissive;
uniform bool u_use_ao;
uniform vec3 u_emissive_color;

const float rimGlow = 0.3;         // share of the glow left where the sphere turns away
const float glintSharpness = 96.0; // a wet surface: tight highlights

vec3 unit(vec3 v)
{
    float len = length(v);
    return len > 0.0 ? v / len : vec3(0.0);
}

void main()
{
    vec3 base = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    float occlusion = u_use_ao && material.has_ao ? texture(texture_lightmap1, TexCoords).r : 1.0;
    vec3 normal = unit(Normal);
    if (!gl_FrontFacing) normal = -normal;
    vec3 toViewer = unit(viewPos - FragPos);
    float facing = max(dot(normal, toViewer), 0.0);

    vec3 colour = base * occlusion * (dirLight.ambient + dirLight.diffuse * max(dot(normal, unit(-dirLight.direction)), 0.0));
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 mirrored = reflect(-unit(pointLights[i].position - FragPos), normal);
        colour += pointLights[i].specular * pow(max(dot(mirrored, toViewer), 0.0), glintSharpness);
    }
    if (u_use_emissive) {
        vec3 glow = material.has_emissive ? texture(texture_emissive1, TexCoords).rgb : vec3(1.0);
        colour += glow * u_emissive_color * mix(rimGlow, 1.0, facing);
    }
    FragColor = vec4(colour, 1.0);
}
