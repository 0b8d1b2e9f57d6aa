#pragma once
// One drawable piece of a model: its vertices and indices uploaded once to the GPU, its textures
// and the material values its shader receives as "material." uniforms.
#include <GL/glew.h>
#include <assimp/matrix4x4.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

class Shader;

// 56 bytes, laid out as the vertex buffer holds it (attribute locations 0 to 4).
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 texCoords;
    glm::vec3 tangent;
    glm::vec3 bitangent;
};

struct Texture {
    GLuint id;
    std::string type;  // sampler base name, e.g. "texture_diffuse"
    std::string path;  // image file name inside the model's folder; the model's cache key
};

struct Material {
    std::string name;
    glm::vec3 diffuse_color;
    float shininess;
    bool is_solid;  // the mesh has no texture at all
};

struct TextureSlot {
    bool has = false;
    int unit = 0;  // position in the mesh's texture list
    GLuint id = 0;
};

class Mesh {
public:
    // Copies share the GL objects; none is ever deleted.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Texture> textures,
         Material material, std::string name, aiMatrix4x4 nodeTransform, bool pbr);

    void uploadBuffers();
    // Once per mesh: binds its textures to units 0, 1, ... in list order and sets the samplers
    // ("texture_diffuse1", "texture_diffuse2", ...) and the "material.has_" flags.
    void bindTextures(Shader* shader);
    // Draws count indices from the start (all for 0, never more than the mesh holds) with the
    // shader already in use.
    void draw(Shader* shader, int count);
    // The physically based set: once per mesh binds its textures to units 0, 1, ... and fills the
    // diffuse, metallic, normal, roughness, lightmap and height slots; sets the samplers and the
    // "material.has_" flags of that set (specular and emissive stay untouched).
    void bindTexturesPbr(Shader* shader);
    // As draw, with the physically based set; the height map reaches the program as
    // "texture_height1" and "texture_heightmap1".
    void drawPbr(Shader* shader, int count);
    void print();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Texture> textures;
    Material material;
    GLuint VAO = 0;
    std::string name;
    aiMatrix4x4 nodeTransform;  // the referencing node's own transform; drawing does not apply it
    bool texturesBound = false;
    TextureSlot diffuse, specular, normal, emissive, lightmap, metallic, roughness, height;
    bool pbr = false;
    GLuint VBO = 0;
    GLuint EBO = 0;

private:
    void setMaterialUniforms(Shader* shader);
    // count indices from the start (all for 0, never more than the mesh holds); marks the
    // textures bound.
    void drawIndices(int count);
};
