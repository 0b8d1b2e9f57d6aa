#version 330 core
// The credits' lit text: its diffuse texture (or its material colour when it has none) under
// the directional light and the active point lights, Phong with the material's shininess and the
// specular map's strength where the mesh has one. Both sides are lit, as part 3 draws without
// culling.
// "dirLight", "pointLights", "viewPos": BaseDemoScreen::setLights; "material", "texture_diffuse1",
// "texture_specular1": Mesh::draw.
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;

const float plainSpecular = 0.5;

vec3 phong(vec3 toLight, vec3 normal, vec3 toViewer, vec3 base, float specularStrength, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(normal, toLight), 0.0);
    float highlight = pow(max(dot(toViewer, reflect(-toLight, normal)), 0.0), max(material.shininess, 1.0));
    return diffuse * lambert * base + specular * highlight * specularStrength;
}

void main()
{
    vec3 base = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    float specularStrength = material.has_specular ? texture(texture_specular1, TexCoords).r : plainSpecular;
    vec3 normal = unit(gl_FrontFacing ? Normal : -Normal);
    vec3 toViewer = unit(viewPos - FragPos);

    vec3 colour = dirLight.ambient * base +
                  phong(unit(-dirLight.direction), normal, toViewer, base, specularStrength, dirLight.diffuse,
                        dirLight.specular);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float distance = length(toLight);
        float attenuation = pointLightFalloff(pointLights[i], distance);
        colour += attenuation * (pointLights[i].ambient * base +
                                 phong(unit(toLight), normal, toViewer, base, specularStrength, pointLights[i].diffuse,
                                       pointLights[i].specular));
    }
    FragColor = vec4(colour, 1.0);
}
