#version 330 core
// The building of the sci-fi buildings scene (the g-buffer warehouse builds it without drawing
// it): soft wrap-around diffuse and Blinn highlights from the directional light and the active
// point lights, the mesh's normal, ambient-occlusion and emissive maps where the scene switches
// them on and the mesh has them, and the sky picture mirrored in the surface, more at grazing
// angles.
// Lights (the family's setFixedLights): "dirLight", "pointLights" ("pointLights[0].scale" is not
// read), "viewPos". Mesh::draw: "material", "texture_diffuse1", "texture_specular1",
// "texture_normal1", "texture_emissive1", "texture_lightmap1". The scene: "u_use_normal_map",
// "u_use_ao", "u_use_emissive", "u_emissive_color" (multiplies the emissive map),
// "backgroundTexture" (the frame's sky picture at the render size).
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in mat3 TBN;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"

uniform vec3 viewPos;
uniform bool u_use_normal_map;
uniform bool u_use_ao;
uniform bool u_use_emissive;
uniform vec3 u_emissive_color;
uniform sampler2D backgroundTexture;

const float wrap = 0.5;            // how far the diffuse light reaches round the shadow side
const float plainGloss = 0.5;      // highlight strength without a specular map
const float mirrorAtGrazing = 0.6; // share of the sky seen edge-on

struct Surface {
    vec3 base;
    vec3 normal;
    vec3 toEye;
    float gloss;
    float occlusion;
};

vec3 safeNormalize(vec3 v)
{
    return dot(v, v) > 0.0 ? normalize(v) : vec3(0.0);
}

// What one light adds: ambient (darkened in creases), wrapped diffuse and a Blinn highlight.
vec3 shade(Surface s, vec3 toLight, vec3 ambient, vec3 diffuse, vec3 specular)
{
    float facing = clamp((dot(s.normal, toLight) + wrap) / (1.0 + wrap), 0.0, 1.0);
    vec3 halfway = safeNormalize(toLight + s.toEye);
    float shine = pow(max(dot(s.normal, halfway), 0.0), max(material.shininess, 1.0)) * s.gloss;
    return ambient * s.base * s.occlusion + diffuse * s.base * facing + specular * shine;
}

Surface surfaceHere()
{
    Surface s;
    s.base = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    s.gloss = material.has_specular ? texture(texture_specular1, TexCoords).r : plainGloss;
    s.occlusion = u_use_ao && material.has_ao ? texture(texture_lightmap1, TexCoords).r : 1.0;
    vec3 mapped = vec3(0.0);
    if (u_use_normal_map && material.has_normal)
        mapped = safeNormalize(TBN * (texture(texture_normal1, TexCoords).rgb * 2.0 - 1.0));
    // Without tangents TBN turns the map into nothing: the vertex normal stays.
    s.normal = dot(mapped, mapped) > 0.0 ? mapped : safeNormalize(Normal);
    if (!gl_FrontFacing) s.normal = -s.normal;
    s.toEye = safeNormalize(viewPos - FragPos);
    return s;
}

void main()
{
    Surface s = surfaceHere();
    vec3 colour = shade(s, safeNormalize(-dirLight.direction), dirLight.ambient, dirLight.diffuse, dirLight.specular);
    for (int i = 0; i < 4; ++i) {
        PointLight light = pointLights[i];
        if (!light.isactive) continue;
        float d = distance(light.position, FragPos);
        float falloff = pointLightFalloff(light, d);
        colour += falloff * shade(s, safeNormalize(light.position - FragPos), light.ambient, light.diffuse, light.specular);
    }
    if (u_use_emissive && material.has_emissive) colour += texture(texture_emissive1, TexCoords).rgb * u_emissive_color;

    vec2 screen = gl_FragCoord.xy / vec2(textureSize(backgroundTexture, 0));
    float grazing = pow(1.0 - max(dot(s.normal, s.toEye), 0.0), 5.0);
    colour = mix(colour, texture(backgroundTexture, vec2(screen.x, 1.0 - screen.y)).rgb, grazing * mirrorAtGrazing);
    FragColor = vec4(colour, 1.0);
}
