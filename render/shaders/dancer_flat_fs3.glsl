#version 330 core
// part 13's dancer in one flat dark colour: the directional light on a base of 0.1 (highlight
// strength 0.92), plus each active point light in its own diffuse colour with a tight highlight
// (shininess 48), attenuated and tripled; both sides lit. Alpha: "u_custom_alpha" where
// "u_use_custom_alpha" is set, else clamp(2 - ExplodeLength, 0.1, 1), so triangles thrown far
// fade out.
// "dirLight", "pointLights", "viewPos": BaseDemoScreen::setLights; "u_use_custom_alpha",
// "u_custom_alpha": the scene (dance:dance_mix_amount). "time", "resolution", "dancer_explode" and
// the mesh's "material" are sent too and not read here.
in vec3 FragPos;
in vec3 Normal;
in float ExplodeLength;

out vec4 FragColor;

#include "scene_lights.glsl"

uniform vec3 viewPos;
uniform bool u_use_custom_alpha;
uniform float u_custom_alpha;

const vec3 baseColour = vec3(0.1);
const float highlightStrength = 0.92;
const float pointShininess = 48.0;
const float pointBoost = 3.0;

float highlight(vec3 normal, vec3 toLight, vec3 toViewer, float shininess)
{
    return pow(max(dot(toViewer, reflect(-toLight, normal)), 0.0), shininess);
}

void main()
{
    vec3 normal = unit(gl_FrontFacing ? Normal : -Normal);
    vec3 toViewer = unit(viewPos - FragPos);

    vec3 toSun = unit(-dirLight.direction);
    vec3 light = baseColour * (dirLight.ambient + dirLight.diffuse * max(dot(normal, toSun), 0.0)) +
                 dirLight.specular * highlightStrength * highlight(normal, toSun, toViewer, pointShininess);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float distance = length(toLight);
        float attenuation = pointLightFalloff(pointLights[i], distance);
        toLight = unit(toLight);
        vec3 lit = pointLights[i].diffuse * max(dot(normal, toLight), 0.0) +
                   pointLights[i].specular * highlightStrength * highlight(normal, toLight, toViewer, pointShininess);
        light += pointBoost * attenuation * lit;
    }
    float alpha = u_use_custom_alpha ? u_custom_alpha : clamp(2.0 - ExplodeLength, 0.1, 1.0);
    FragColor = vec4(light, alpha);
}
