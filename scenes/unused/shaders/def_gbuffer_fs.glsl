#version 330 core
// Writes the three g-buffer pictures of a model (the g-buffer warehouse's building, and as
// "ds_gbuffer_fs.glsl" the deferred shading scene's statues): world position, unit normal, and albedo with
// the specular strength in alpha. A mesh without normals writes a zero normal, which the
// lighting pass shows unlit rather than normalising nothing into NaN.
// Set by Mesh::draw: "material.diffuse_color" and "material.is_solid" (no texture: the colour is
// the albedo), "material.has_specular", "texture_diffuse1", "texture_specular1".
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;

layout (location = 0) out vec4 gPosition;
layout (location = 1) out vec4 gNormal;
layout (location = 2) out vec4 gAlbedoSpec;

#include "mesh_material.glsl"

const float plainSpecular = 0.5;  // for a mesh without a specular map

void main()
{
    gPosition = vec4(FragPos, 1.0);
    gNormal = vec4(dot(Normal, Normal) > 0.0 ? normalize(Normal) : vec3(0.0), 1.0);
    vec3 albedo = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    float specular = material.has_specular ? texture(texture_specular1, TexCoords).r : plainSpecular;
    gAlbedoSpec = vec4(albedo, specular);
}
