#version 330 core
// part 12's text meshes: Phong lighting of the mesh's diffuse texture by the directional light and
// point light 0 only, with a specular colour of 0.95 and the material's shininess. All nine texts
// are lit alike.
// "dirLight", "pointLights[0]", "viewPos": BaseDemoScreen::setLights; "material.shininess",
// "texture_diffuse1": Mesh::draw; "mesh_id": the scene (declared, not read). "time",
// "resolution" and the other point lights are sent too and not read.
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;
uniform int mesh_id;

const float specularColour = 0.95;

vec3 phong(vec3 toLight, vec3 normal, vec3 toViewer, vec3 base, vec3 ambient, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(normal, toLight), 0.0);
    float facing = max(dot(toViewer, reflect(-toLight, normal)), 0.0);
    float highlight = lambert > 0.0 ? pow(facing, max(material.shininess, 1.0)) : 0.0;
    return ambient * base + diffuse * lambert * base + specular * specularColour * highlight;
}

void main()
{
    vec3 base = texture(texture_diffuse1, TexCoords).rgb;
    vec3 normal = unit(Normal);
    vec3 toViewer = unit(viewPos - FragPos);

    vec3 light = phong(unit(-dirLight.direction), normal, toViewer, base, dirLight.ambient, dirLight.diffuse,
                       dirLight.specular);
    PointLight lamp = pointLights[0];
    if (lamp.isactive) {
        vec3 toLight = lamp.position - FragPos;
        float distance = length(toLight);
        float attenuation = 1.0 / (lamp.constant + lamp.linear * distance + lamp.quadratic * distance * distance);
        light += attenuation * phong(unit(toLight), normal, toViewer, base, lamp.ambient, lamp.diffuse, lamp.specular);
    }
    FragColor = vec4(light, 1.0);
}
