#version 330 core
// The statue of the deferred-shading scene's forward picture and the room of the second city
// scene: the texture (or material colour) lit by the directional light and the active point
// lights with Blinn highlights, and a rim of the directional light's ambient where the surface
// turns away from the eye, which keeps the silhouette apart from the dark sky. The mesh's
// normal, ambient-occlusion and emissive maps apply where the scene switches them on and the
// mesh has them.
// Lights (setFixedLights, seen from the yaw/pitch camera): "dirLight", "pointLights"
// ("pointLights[0].scale" is not read: neither scene sets it), "viewPos". Mesh::draw: "material",
// "texture_diffuse1", "texture_specular1", "texture_normal1", "texture_emissive1",
// "texture_lightmap1". The scene: "u_use_normal_map", "u_use_ao", "u_use_emissive" (all off for the
// statue, on for the room), "u_emissive_color" (multiplies the emissive map).
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in mat3 TBN;

out vec4 FragColor;

#include "mesh_material.glsl"

struct DirLight {
    vec3 direction;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
};

struct PointLight {
    bool isactive;
    vec3 position;
    float constant;
    float linear;
    float quadratic;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
};

uniform DirLight dirLight;
uniform PointLight pointLights[4];
uniform vec3 viewPos;
uniform bool u_use_normal_map;
uniform bool u_use_ao;
uniform bool u_use_emissive;
uniform vec3 u_emissive_color;

const float glossWithoutMap = 0.4;  // highlight strength of a mesh without a specular map
const float rimPower = 3.0;         // how close to the silhouette the rim stays
const float rimStrength = 0.6;

// Normalised, or zero for a zero vector (never NaN).
vec3 direction(vec3 v)
{
    return dot(v, v) > 0.0 ? normalize(v) : vec3(0.0);
}

// Diffuse and highlight of one light arriving from toLight.
vec3 lightFrom(vec3 toLight, vec3 diffuse, vec3 specular, vec3 n, vec3 toEye, vec3 albedo, float gloss)
{
    float facing = max(dot(n, toLight), 0.0);
    float shine = facing > 0.0 ? pow(max(dot(n, direction(toLight + toEye)), 0.0), max(material.shininess, 1.0)) : 0.0;
    return diffuse * albedo * facing + specular * shine * gloss;
}

vec3 surfaceNormal()
{
    vec3 n = direction(Normal);
    // A mesh imported without tangents turns its map into nothing: the vertex normal stays.
    if (u_use_normal_map && material.has_normal) {
        vec3 mapped = direction(TBN * (texture(texture_normal1, TexCoords).rgb * 2.0 - 1.0));
        if (dot(mapped, mapped) > 0.0) n = mapped;
    }
    return gl_FrontFacing ? n : -n;
}

void main()
{
    vec3 albedo = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    float gloss = material.has_specular ? texture(texture_specular1, TexCoords).r : glossWithoutMap;
    float occlusion = u_use_ao && material.has_ao ? texture(texture_lightmap1, TexCoords).r : 1.0;
    vec3 n = surfaceNormal();
    vec3 toEye = direction(viewPos - FragPos);

    vec3 ambient = dirLight.ambient;
    vec3 lit = lightFrom(direction(-dirLight.direction), dirLight.diffuse, dirLight.specular, n, toEye, albedo, gloss);
    for (int i = 0; i < 4; ++i) {
        PointLight light = pointLights[i];
        if (!light.isactive) continue;
        float d = distance(light.position, FragPos);
        float falloff = 1.0 / max(light.constant + light.linear * d + light.quadratic * d * d, 1e-4);
        ambient += light.ambient * falloff;
        lit += falloff * lightFrom(direction(light.position - FragPos), light.diffuse, light.specular, n, toEye,
                                   albedo, gloss);
    }
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), rimPower) * rimStrength;
    vec3 colour = ambient * albedo * occlusion + lit + dirLight.ambient * rim * occlusion;
    if (u_use_emissive && material.has_emissive) colour += texture(texture_emissive1, TexCoords).rgb * u_emissive_color;
    FragColor = vec4(colour, 1.0);
}
