#version 330 core
// A segment of part 5's level meters: its material (diffuse texture, or colour without one) lit
// by the directional light and the active point lights, Lambert and Blinn-Phong (the highlight
// scaled by the specular map, or by 0.5 without one), with
// "u_energy" x 0.0625 added to the diffuse colour in every light term: eight lit steps brighten
// the segment by 0.5, none leaves its plain material.
// "u_energy": the segment's lit steps, 0 to 8 (CorvanelSpkrScene::drawVuMeters); "dirLight",
// "pointLights", "viewPos": BaseDemoScreen::setLights; "material", "texture_diffuse1",
// "texture_specular1": Mesh::draw.
// The scene also sends "u_use_ao" and "u_emissive_color", which this program does not declare.
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;
uniform float u_energy;

const float energyPerStep = 0.0625;
const float plainSpecular = 0.5;

// Ambient, diffuse and highlight of one light on the segment's colour.
vec3 lit(vec3 toLight, vec3 normal, vec3 toViewer, vec3 colour, float shine, vec3 ambient, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(normal, toLight), 0.0);
    float facing = max(dot(normal, unit(toLight + toViewer)), 0.0);
    float highlight = lambert > 0.0 ? pow(facing, max(material.shininess, 1.0)) : 0.0;
    return (ambient + diffuse * lambert) * colour + specular * highlight * shine;
}

void main()
{
    vec3 base = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    vec3 colour = base + vec3(u_energy * energyPerStep);
    float shine = material.has_specular ? texture(texture_specular1, TexCoords).r : plainSpecular;
    vec3 normal = unit(Normal);
    vec3 toViewer = unit(viewPos - FragPos);

    vec3 light = lit(unit(-dirLight.direction), normal, toViewer, colour, shine, dirLight.ambient, dirLight.diffuse,
                     dirLight.specular);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float distance = length(toLight);
        float attenuation = pointLightFalloff(pointLights[i], distance);
        light += attenuation * lit(unit(toLight), normal, toViewer, colour, shine, pointLights[i].ambient,
                                   pointLights[i].diffuse, pointLights[i].specular);
    }
    FragColor = vec4(light, 1.0);
}
