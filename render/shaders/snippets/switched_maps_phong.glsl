// Phong lighting of a mesh under the scene lights, with the normal, ambient-occlusion and emissive
// maps where the scene switches them on ("u_use_normal_map", "u_use_ao", "u_use_emissive") and the
// mesh has them; the emissive glow, in "u_emissive_color", breathes with "time". Include it after
// scene_lights.glsl and mesh_material.glsl, in a stage with FragPos, Normal, TexCoords and TBN.
uniform vec3 viewPos;
uniform bool u_use_normal_map;
uniform bool u_use_ao;
uniform bool u_use_emissive;
uniform vec3 u_emissive_color;
uniform float time;

const float plainSpecular = 0.5;
const float glowRate = 2.0;     // radians of the glow's breath per second
const float glowDepth = 0.25;   // how far the glow dips

// The vertex normal, or the normal map's turned into the world by TBN; a mesh imported without
// tangents (zero TBN columns) keeps its vertex normal.
vec3 surfaceNormal()
{
    vec3 normal = unit(Normal);
    if (u_use_normal_map && material.has_normal && dot(TBN[0], TBN[0]) > 0.0) {
        vec3 mapped = unit(TBN * (texture(texture_normal1, TexCoords).rgb * 2.0 - 1.0));
        if (dot(mapped, mapped) > 0.0) normal = mapped;
    }
    return gl_FrontFacing ? normal : -normal;
}

vec3 phong(vec3 toLight, vec3 normal, vec3 toViewer, vec3 base, float specularStrength, vec3 diffuse, vec3 specular)
{
    float lambert = max(dot(normal, toLight), 0.0);
    float highlight = pow(max(dot(toViewer, reflect(-toLight, normal)), 0.0), max(material.shininess, 1.0));
    return diffuse * lambert * base + specular * highlight * specularStrength;
}

// The light on the base colour, before any haze.
vec3 litWithSwitchedMaps(vec3 base)
{
    float specularStrength = material.has_specular ? texture(texture_specular1, TexCoords).r : plainSpecular;
    float occlusion = u_use_ao && material.has_ao ? texture(texture_lightmap1, TexCoords).r : 1.0;
    vec3 normal = surfaceNormal();
    vec3 toViewer = unit(viewPos - FragPos);

    vec3 colour = dirLight.ambient * base * occlusion +
                  phong(unit(-dirLight.direction), normal, toViewer, base, specularStrength, dirLight.diffuse,
                        dirLight.specular);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        vec3 toLight = pointLights[i].position - FragPos;
        float distance = length(toLight);
        float attenuation = pointLightFalloff(pointLights[i], distance);
        colour += attenuation * (pointLights[i].ambient * base * occlusion +
                                 phong(unit(toLight), normal, toViewer, base, specularStrength, pointLights[i].diffuse,
                                       pointLights[i].specular));
    }
    if (u_use_emissive && material.has_emissive) {
        float breath = 1.0 - glowDepth + glowDepth * sin(time * glowRate);
        colour += texture(texture_emissive1, TexCoords).rgb * u_emissive_color * breath;
    }
    return colour;
}
