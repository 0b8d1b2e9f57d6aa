#version 330 core
// part 9's skull and jaw, flat-shaded: every facet is lit as one by its face normal (from
// geom_skull.fs), so the triangles show as cut planes. Lambert diffuse and a Blinn-Phong
// highlight under the directional light and the active point lights, over the base colour of the
// diffuse texture (the material colour for a mesh without one), darkened by the
// ambient-occlusion map where the mesh has one.
// "dirLight", "pointLights", "viewPos": BaseDemoScreen::setLights; "material", "texture_diffuse1",
// "texture_lightmap1": Mesh::draw. "time", "resolution" and "u_camera_pos" are sent too and not
// read ("viewPos" holds the same eye).
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;

// A unit vector, or zero where there is no direction.
vec3 direction(vec3 v)
{
    float len = length(v);
    return len > 0.0 ? v / len : vec3(0.0);
}

vec3 facetLight(vec3 toLight, vec3 toViewer, vec3 base, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(Normal, toLight), 0.0);
    float facing = max(dot(Normal, direction(toLight + toViewer)), 0.0);
    float highlight = lambert > 0.0 ? pow(facing, max(material.shininess, 1.0)) : 0.0;
    return diffuse * lambert * base + specular * highlight;
}

void main()
{
    vec3 base = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    float occlusion = material.has_ao ? texture(texture_lightmap1, TexCoords).r : 1.0;
    vec3 toViewer = direction(viewPos - FragPos);

    vec3 light = dirLight.ambient * base +
                 facetLight(direction(-dirLight.direction), toViewer, base, dirLight.diffuse, dirLight.specular);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float distance = length(toLight);
        float attenuation = pointLightFalloff(pointLights[i], distance);
        light += attenuation * (pointLights[i].ambient * base +
                                facetLight(direction(toLight), toViewer, base, pointLights[i].diffuse, pointLights[i].specular));
    }
    FragColor = vec4(light * occlusion, 1.0);
}
