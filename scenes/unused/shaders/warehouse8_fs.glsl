#version 330 core
// The VU dance's dancer: the picture "texture_diffuse1" holds (the scene's, unless the mesh brings
// its own) under the directional light and the active point lights (Phong with the material's
// shininess), with the mesh's normal, ambient-occlusion and emissive maps where the scene switches
// them on and the mesh has them. The emissive glow breathes with the music; with "u_use_fog" the
// dancer fades into a dark haze with distance from the camera.
// Lights (BaseDemoScreen::setLights): "dirLight", "pointLights" ("pointLights[0].scale" is not
// read), "viewPos". Mesh::draw: "material", "texture_specular1", "texture_normal1",
// "texture_emissive1", "texture_lightmap1". The scene: "texture_diffuse1" (asset 52),
// "u_use_normal_map", "u_use_ao", "u_use_emissive", "u_emissive_color" (multiplies the emissive
// map), "u_use_fog", "time" (the music time), "u_camera_pos". "resolution" is sent too; a lit
// surface has no use for it.
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in mat3 TBN;

out vec4 FragColor;

#include "scene_lights.glsl"
#include "mesh_material.glsl"
#include "switched_maps_phong.glsl"

uniform vec3 u_camera_pos;
uniform bool u_use_fog;

const vec3 hazeColour = vec3(0.1, 0.1, 0.15);
const float hazeDensity = 0.02; // per unit of distance

void main()
{
    vec3 base = texture(texture_diffuse1, TexCoords).rgb;
    float haze = u_use_fog ? 1.0 - exp(-length(FragPos - u_camera_pos) * hazeDensity) : 0.0;
    FragColor = vec4(mix(litWithSwitchedMaps(base), hazeColour, haze), 1.0);
}
