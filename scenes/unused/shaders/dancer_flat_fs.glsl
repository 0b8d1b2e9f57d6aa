#version 330 core
// The pose-morph dancer in its material's colour: a solid material shows the colour flat; any
// other is lit by the directional light and the active point lights (Phong with the material's
// shininess, both sides lit).
// "material.diffuse_color", "material.shininess", "material.is_solid": SimpleMesh::draw;
// "dirLight", "pointLights", "viewPos": BaseDemoScreen::setLights. "time", "resolution",
// "u_camera_pos" and the vertex stage's frame uniforms are sent too and not read here.
in vec3 FragPos;
in vec3 Normal;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;

const float highlightStrength = 0.5;

vec3 phong(vec3 toLight, vec3 normal, vec3 toViewer, vec3 base, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(normal, toLight), 0.0);
    float shine = lambert > 0.0 ? pow(max(dot(toViewer, reflect(-toLight, normal)), 0.0), max(material.shininess, 1.0)) : 0.0;
    return diffuse * lambert * base + specular * shine * highlightStrength;
}

void main()
{
    vec3 base = material.diffuse_color;
    if (material.is_solid) {
        FragColor = vec4(base, 1.0);
        return;
    }
    vec3 normal = unit(gl_FrontFacing ? Normal : -Normal);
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
    FragColor = vec4(colour, 1.0);
}
