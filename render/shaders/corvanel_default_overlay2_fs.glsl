#version 330 core
// Built with part 5's programs and never drawn with: the mesh's material as it is, unlit (its
// diffuse texture, or its colour where it has none).
// "material", "texture_diffuse1": Mesh::draw.
in vec2 TexCoords;

out vec4 FragColor;

#include "mesh_material.glsl"

void main()
{
    FragColor = vec4(material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb, 1.0);
}
