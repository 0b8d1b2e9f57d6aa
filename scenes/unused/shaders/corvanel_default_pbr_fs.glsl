#version 330 core
// Physically based shading of a model with its physically based texture set: Cook-Torrance
// reflection (GGX distribution, Smith-Schlick shadowing, Schlick Fresnel) of the directional
// light and the active point lights, plus their ambient light. Base colour from the diffuse map
// (the material colour for a mesh drawn solid); metalness from the metallic map's red (0 without
// one); roughness from the roughness map's red (without one, from the material's shininess); the
// normal bent by the normal map and the texture coordinates shifted along the view by the height
// map (parallax), each only where the mesh has the map and a tangent frame; the ambient-occlusion
// map darkens the ambient light only.
// "dirLight", "pointLights" (".scale" not read): BaseDemoScreen::setLights. "material" and the
// samplers "texture_diffuse1", "texture_normal1", "texture_metallic1", "texture_roughness1",
// "texture_lightmap1" (occlusion), "texture_heightmap1": Mesh::drawPbr. "u_camera_pos": the
// scene's camera, the eye of the reflections. "viewPos", "time" and "resolution" are sent too and
// not read ("texture_height1" names the same map as "texture_heightmap1").
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in mat3 TBN;

out vec4 FragColor;

#include "scene_lights.glsl"

struct Material {
    float shininess;
    vec3 diffuse_color;
    bool is_solid;
    bool has_normal;
    bool has_metallic;
    bool has_roughness;
    bool has_ao;
    bool has_heightmap;
};

uniform Material material;
uniform vec3 u_camera_pos;
uniform sampler2D texture_diffuse1;
uniform sampler2D texture_normal1;
uniform sampler2D texture_metallic1;
uniform sampler2D texture_roughness1;
uniform sampler2D texture_lightmap1;
uniform sampler2D texture_heightmap1;

const float PI = 3.14159265359;
// Plastic, glass and the like reflect about 4% head on.
const vec3 dielectricReflectance = vec3(0.04);
// Roughness below this turns the highlight into a point the pixels miss.
const float smoothest = 0.05;
// How far the height map shifts the texture: a full step of height moves it this much of the
// texture, seen at 45 degrees.
const float heightScale = 0.04;
// A view grazing the surface would shift the texture without bound.
const float grazing = 0.25;
const float tiny = 1e-4;

bool hasTangentFrame()
{
    return TBN[0] != vec3(0.0) && TBN[1] != vec3(0.0);
}

// Tangent-space frame of the side seen.
mat3 seenFrame()
{
    float side = gl_FrontFacing ? 1.0 : -1.0;
    return mat3(unit(TBN[0]), unit(TBN[1]), unit(Normal) * side);
}

// The texture coordinates where the view meets the raised surface: mid grey stays in place,
// lighter parts come towards the eye.
vec2 parallaxCoordinates(vec3 toViewer)
{
    if (!material.has_heightmap || !hasTangentFrame()) return TexCoords;
    vec3 view = transpose(seenFrame()) * toViewer;
    float height = texture(texture_heightmap1, TexCoords).r - 0.5;
    return TexCoords + view.xy / max(abs(view.z), grazing) * height * heightScale;
}

vec3 surfaceNormal(vec2 uv)
{
    mat3 frame = seenFrame();
    if (!material.has_normal || !hasTangentFrame()) return frame[2];
    vec3 mapped = texture(texture_normal1, uv).rgb * 2.0 - 1.0;
    vec3 bent = unit(frame * mapped);
    return bent == vec3(0.0) ? frame[2] : bent;
}

// Blinn-Phong's shininess as the roughness of a microfacet surface.
float roughnessOf(vec2 uv)
{
    float r = material.has_roughness ? texture(texture_roughness1, uv).r : sqrt(2.0 / (max(material.shininess, 0.0) + 2.0));
    return clamp(r, smoothest, 1.0);
}

float distributionGGX(float nh, float roughness)
{
    float a2 = roughness * roughness * roughness * roughness;
    float d = nh * nh * (a2 - 1.0) + 1.0;
    return a2 / (PI * d * d);
}

float shadowingSchlick(float cosine, float k)
{
    return cosine / (cosine * (1.0 - k) + k);
}

vec3 fresnelSchlick(float cosine, vec3 f0)
{
    return f0 + (1.0 - f0) * pow(1.0 - clamp(cosine, 0.0, 1.0), 5.0);
}

// Light of the given radiance arriving from toLight, reflected towards the viewer.
vec3 reflected(vec3 toLight, vec3 radiance, vec3 normal, vec3 toViewer, vec3 albedo, float metallic, float roughness)
{
    float nl = max(dot(normal, toLight), 0.0);
    if (nl <= 0.0) return vec3(0.0);
    vec3 halfway = unit(toLight + toViewer);
    float nv = max(dot(normal, toViewer), tiny);
    float nh = max(dot(normal, halfway), 0.0);
    vec3 f0 = mix(dielectricReflectance, albedo, metallic);
    vec3 fresnel = fresnelSchlick(max(dot(halfway, toViewer), 0.0), f0);
    float k = (roughness + 1.0) * (roughness + 1.0) / 8.0;
    float shadowing = shadowingSchlick(nv, k) * shadowingSchlick(nl, k);
    vec3 specular = distributionGGX(nh, roughness) * shadowing * fresnel / (4.0 * nv * nl + tiny);
    vec3 diffuse = (1.0 - fresnel) * (1.0 - metallic) * albedo / PI;
    return (diffuse + specular) * radiance * nl;
}

void main()
{
    vec3 toViewer = unit(u_camera_pos - FragPos);
    vec2 uv = parallaxCoordinates(toViewer);
    vec3 albedo = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, uv).rgb;
    float metallic = material.has_metallic ? clamp(texture(texture_metallic1, uv).r, 0.0, 1.0) : 0.0;
    float roughness = roughnessOf(uv);
    float occlusion = material.has_ao ? texture(texture_lightmap1, uv).r : 1.0;
    vec3 normal = surfaceNormal(uv);

    vec3 ambient = dirLight.ambient;
    vec3 light = reflected(unit(-dirLight.direction), dirLight.diffuse, normal, toViewer, albedo, metallic, roughness);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float distance = length(toLight);
        float attenuation = pointLightFalloff(pointLights[i], distance);
        ambient += attenuation * pointLights[i].ambient;
        light += reflected(unit(toLight), pointLights[i].diffuse * attenuation, normal, toViewer, albedo, metallic,
                           roughness);
    }
    FragColor = vec4(ambient * albedo * occlusion + light, 1.0);
}
