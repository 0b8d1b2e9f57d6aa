// The material and the maps Mesh::draw sends for the mesh drawn: a solid material (no textures)
// shows "diffuse_color"; each has_ flag says whether its map is bound.
struct Material {
    float shininess;
    vec3 diffuse_color;
    bool is_solid;
    bool has_specular;
    bool has_normal;
    bool has_emissive;
    bool has_ao;
};

uniform Material material;
uniform sampler2D texture_diffuse1;
uniform sampler2D texture_specular1;
uniform sampler2D texture_normal1;
uniform sampler2D texture_emissive1;
uniform sampler2D texture_lightmap1;
