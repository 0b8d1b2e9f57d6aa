#version 330 core
// The city scene's building: its texture (or material colour) lit by the directional light, the
// four point lights and a spotlight from the camera along its view, each with Blinn highlights.
// The spotlight is full inside "cutOff" and fades to nothing at "outerCutOff" (cosines).
// Scene: "viewPos", "dirLight", "pointLights" (no active flag: all four always shine),
// "spotLight", "useNormalMap", "superTexture" (when set, the diffuse texture is laid over the
// building from above in world space instead of by the mesh's coordinates), "u_use_emissive".
// Mesh::draw: "material", "texture_diffuse1", "texture_specular1", "texture_normal1",
// "texture_emissive1". From modelload_vtx.glsl: FragPos, Normal, TexCoords, TBN.
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in mat3 TBN;

out vec4 FragColor;

#include "mesh_material.glsl"
#include "scene_lights.glsl"

struct SpotLight {
    vec3 position;
    vec3 direction;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    float constant;
    float linear;
    float quadratic;
    float cutOff;
    float outerCutOff;
};

uniform SpotLight spotLight;
uniform vec3 viewPos;
uniform bool useNormalMap;
uniform bool superTexture;
uniform bool u_use_emissive;

const float glossWithoutMap = 0.4;   // highlight strength of a mesh without a specular map
const float worldTextureScale = 0.5; // texture repeats per world unit when laid from above

// Normalised, or zero for a zero vector (never NaN).
vec3 direction(vec3 v)
{
    return dot(v, v) > 0.0 ? normalize(v) : vec3(0.0);
}

float falloff(vec3 position, float constant, float linear, float quadratic)
{
    float d = distance(position, FragPos);
    return 1.0 / max(constant + linear * d + quadratic * d * d, 1e-4);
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
    if (useNormalMap && material.has_normal) {
        vec3 mapped = direction(TBN * (texture(texture_normal1, TexCoords).rgb * 2.0 - 1.0));
        if (dot(mapped, mapped) > 0.0) n = mapped;
    }
    return gl_FrontFacing ? n : -n;
}

void main()
{
    vec2 uv = superTexture ? FragPos.xz * worldTextureScale : TexCoords;
    vec3 albedo = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, uv).rgb;
    float gloss = material.has_specular ? texture(texture_specular1, uv).r : glossWithoutMap;
    vec3 n = surfaceNormal();
    vec3 toEye = direction(viewPos - FragPos);

    vec3 colour = dirLight.ambient * albedo +
                  lightFrom(direction(-dirLight.direction), dirLight.diffuse, dirLight.specular, n, toEye, albedo, gloss);
    for (int i = 0; i < 4; ++i) {
        PointLight light = pointLights[i];
        colour += falloff(light.position, light.constant, light.linear, light.quadratic) *
                  (light.ambient * albedo +
                   lightFrom(direction(light.position - FragPos), light.diffuse, light.specular, n, toEye, albedo, gloss));
    }
    vec3 toSpot = direction(spotLight.position - FragPos);
    float theta = dot(toSpot, direction(-spotLight.direction));
    float cone = clamp((theta - spotLight.outerCutOff) / max(spotLight.cutOff - spotLight.outerCutOff, 1e-4), 0.0, 1.0);
    colour += falloff(spotLight.position, spotLight.constant, spotLight.linear, spotLight.quadratic) *
              (spotLight.ambient * albedo +
               cone * lightFrom(toSpot, spotLight.diffuse, spotLight.specular, n, toEye, albedo, gloss));
    if (u_use_emissive && material.has_emissive) colour += texture(texture_emissive1, uv).rgb;
    FragColor = vec4(colour, 1.0);
}
