#version 330 core
// The building of the particle and monk warehouses: its texture (or material colour) under the
// directional light and the active point lights (Phong with the material's shininess), with the
// mesh's normal, ambient-occlusion and emissive maps where the scene switches them on and the
// mesh has them. The emissive glow breathes with the music, and the building fades into the
// sky's haze with distance from the camera.
// Lights (the family's setFixedLights): "dirLight", "pointLights" ("pointLights[0].scale" is not
// read), "viewPos". Mesh::draw: "material", "texture_diffuse1", "texture_specular1",
// "texture_normal1", "texture_emissive1", "texture_lightmap1". The scene: "u_use_normal_map",
// "u_use_ao", "u_use_emissive", "u_emissive_color" (multiplies the emissive map), "time" (the
// music time), "u_camera_pos". "resolution" is sent too; a lit surface has no use for it.
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in mat3 TBN;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"
#include "switched_maps_phong.glsl"

uniform vec3 u_camera_pos;

const vec3 hazeColour = vec3(0.3, 0.35, 0.45);
const float hazeDensity = 0.02; // per unit of distance

void main()
{
    vec3 base = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    float haze = 1.0 - exp(-length(FragPos - u_camera_pos) * hazeDensity);
    FragColor = vec4(mix(litWithSwitchedMaps(base), hazeColour, haze), 1.0);
}
