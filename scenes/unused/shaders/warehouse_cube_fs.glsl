#version 330 core
// The cubes of the model-camera warehouse: their texture (or material colour) under the
// directional light and the active point lights (plain Lambert: matte boxes), crossed by glowing
// grid lines in "u_emissive_color", a line every quarter unit of the world along each axis that
// runs across the face, about a pixel wide at any distance.
// Lights (the family's setFixedLights): "dirLight", "pointLights" (position, diffuse, ambient,
// attenuation, active flag). Mesh::draw: "material", "texture_diffuse1", "texture_lightmap1". The
// scene: "u_use_emissive" (the lines), "u_emissive_color", "u_use_ao". "u_use_normal_map" and
// "viewPos" are sent too: a matte flat face has no use for them.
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
    vec3 ambient;
    vec3 diffuse;
    float constant;
    float linear;
    float quadratic;
    bool isactive;
};

#include "mesh_material.glsl"

uniform DirLight dirLight;
uniform PointLight pointLights[4];
uniform bool u_use_emissive;
uniform bool u_use_ao;
uniform vec3 u_emissive_color;

const float linesPerUnit = 4.0;
const float lineStrength = 0.25;  // of u_emissive_color

vec3 unit(vec3 v)
{
    float len = length(v);
    return len > 0.0 ? v / len : vec3(0.0);
}

// 1 on a grid line, fading to 0 a pixel away; the axis along the normal draws no line.
float gridLine(vec3 normal)
{
    vec3 scaled = FragPos * linesPerUnit;
    vec3 pixelsAway = abs(fract(scaled - 0.5) - 0.5) / max(fwidth(scaled), vec3(1e-6));
    vec3 onLine = (1.0 - smoothstep(0.5, 1.5, pixelsAway)) * (1.0 - abs(normal));
    return max(onLine.x, max(onLine.y, onLine.z));
}

void main()
{
    vec3 base = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    float occlusion = u_use_ao && material.has_ao ? texture(texture_lightmap1, TexCoords).r : 1.0;
    vec3 normal = unit(Normal);
    if (!gl_FrontFacing) normal = -normal;

    vec3 colour = base * (dirLight.ambient * occlusion + dirLight.diffuse * max(dot(normal, unit(-dirLight.direction)), 0.0));
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float d = length(toLight);
        float attenuation = 1.0 / (pointLights[i].constant + pointLights[i].linear * d + pointLights[i].quadratic * d * d);
        colour += attenuation * base * (pointLights[i].ambient * occlusion +
                                        pointLights[i].diffuse * max(dot(normal, unit(toLight)), 0.0));
    }
    if (u_use_emissive) colour += u_emissive_color * lineStrength * gridLine(normal);
    FragColor = vec4(colour, 1.0);
}
