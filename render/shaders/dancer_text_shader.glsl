#version 330 core
// part 13's floating texts, unlit: the diffuse texture's colour times "text_emissive", opaque.
// "texture_diffuse1": Mesh::draw; "text_emissive": dance:dance_text_emissive (scene, finite).
// "time", "resolution", "u_camera_pos" and the mesh's "material" are sent too and not read.
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D texture_diffuse1;
uniform float text_emissive;

void main()
{
    FragColor = vec4(texture(texture_diffuse1, TexCoords).rgb * text_emissive, 1.0);
}
