#version 330 core
// part 15's monitor screens: the content picture laid on the screen's texture coordinates,
// scaled by "texture_scale" and moved up by "texture_yofs", black where that leaves [0, 1];
// scanlines darkening it by |sin(pixel row)| x 0.375, a dark band every three rows or so; then
// lit like the default program by the directional light and the active point lights, with a
// strong glassy highlight (specular 1.99).
// "custom_texture", "texture_scale", "texture_yofs": the scene, per screen; "dirLight",
// "pointLights", "viewPos": BaseDemoScreen::setLights; "material.shininess": Mesh::draw.
// "time", "resolution" and "u_camera_pos" are sent too and not read.
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;
uniform sampler2D custom_texture;
uniform vec2 texture_scale;
uniform float texture_yofs;

const float scanlineDepth = 0.375;
const float glassSpecular = 1.99;

vec3 picture()
{
    vec2 uv = TexCoords * texture_scale + vec2(0.0, texture_yofs);
    bool inside = all(greaterThanEqual(uv, vec2(0.0))) && all(lessThanEqual(uv, vec2(1.0)));
    return inside ? texture(custom_texture, uv).rgb : vec3(0.0);
}

vec3 blinnPhong(vec3 toLight, vec3 normal, vec3 toViewer, vec3 base, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(normal, toLight), 0.0);
    float facing = max(dot(normal, unit(toLight + toViewer)), 0.0);
    float highlight = lambert > 0.0 ? pow(facing, max(material.shininess, 1.0)) : 0.0;
    return diffuse * lambert * base + specular * highlight * glassSpecular;
}

void main()
{
    vec3 base = picture() * (1.0 - abs(sin(gl_FragCoord.y)) * scanlineDepth);
    vec3 normal = unit(gl_FrontFacing ? Normal : -Normal);
    vec3 toViewer = unit(viewPos - FragPos);

    vec3 light = dirLight.ambient * base +
                 blinnPhong(unit(-dirLight.direction), normal, toViewer, base, dirLight.diffuse, dirLight.specular);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float distance = length(toLight);
        float attenuation = pointLightFalloff(pointLights[i], distance);
        light += attenuation * (pointLights[i].ambient * base +
                                blinnPhong(unit(toLight), normal, toViewer, base, pointLights[i].diffuse,
                                           pointLights[i].specular));
    }
    FragColor = vec4(light, 1.0);
}
