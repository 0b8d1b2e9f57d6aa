#version 330 core
// Built with part 5's programs and never drawn with: the mesh's material (its diffuse texture, or
// its colour without one) under the directional light alone, ambient plus Lambert, both sides lit.
// "dirLight": BaseDemoScreen::setLights; "material", "texture_diffuse1": Mesh::draw.
in vec3 Normal;
in vec2 TexCoords;

out vec4 FragColor;

struct DirLight {
    vec3 direction;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
};

struct Material {
    float shininess;
    vec3 diffuse_color;
    bool is_solid;
};

uniform DirLight dirLight;
uniform Material material;
uniform sampler2D texture_diffuse1;

void main()
{
    vec3 base = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    float facing = length(Normal) > 0.0 && length(dirLight.direction) > 0.0
                       ? abs(dot(normalize(Normal), normalize(-dirLight.direction)))
                       : 0.0;
    FragColor = vec4(base * (dirLight.ambient + dirLight.diffuse * facing), 1.0);
}
