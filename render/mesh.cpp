/*
 * Builds a drawable mesh from vertex, index and texture lists. The constructor uploads the
 * vertices and indices into a VAO with five float attributes. draw or drawPbr then renders the
 * mesh with a shader that must already be in use. On the first draw the texture list is bound to
 * units by position and each recognised kind is recorded in a TextureSlot. After that draw,
 * texturesBound stops the list binding from running again, so later calls rebind only the recorded
 * slots. A GL context must be current when a mesh is constructed.
 */
#include "render/mesh.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <span>

#include "assets/printable_text.h"
#include "render/shader.h"

// The buffer stride is sizeof(Vertex) and the offsets come from offsetof, so any padding or added
// field changes what the shader's attributes read.
static_assert(sizeof(Vertex) == 56, "the vertex buffer layout is 14 floats per vertex");

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Texture> textures,
           Material material, std::string name, aiMatrix4x4 nodeTransform, bool pbr)
    : vertices(std::move(vertices)),
      indices(std::move(indices)),
      textures(std::move(textures)),
      material(std::move(material)),
      name(std::move(name)),
      nodeTransform(nodeTransform),
      pbr(pbr) {
    uploadBuffers();
}

void Mesh::uploadBuffers() {
    glGenVertexArrays(1, &VAO);
    glGenBuffers(1, &VBO);
    glGenBuffers(1, &EBO);
    glBindVertexArray(VAO);
    glBindBuffer(GL_ARRAY_BUFFER, VBO);
    // An empty vertex list passes nullptr with size 0, which gives an empty buffer rather than
    // reading data() of an empty vector.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.empty() ? nullptr : vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, EBO);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.empty() ? nullptr : indices.data(), GL_STATIC_DRAW);
    struct Attribute {
        GLint components;
        std::size_t offset;
    };
    // Entry order is the attribute location: position 0, normal 1, texCoords 2, tangent 3,
    // bitangent 4.
    const Attribute attributes[] = {{3, offsetof(Vertex, position)},
                                    {3, offsetof(Vertex, normal)},
                                    {2, offsetof(Vertex, texCoords)},
                                    {3, offsetof(Vertex, tangent)},
                                    {3, offsetof(Vertex, bitangent)}};
    for (GLuint location = 0; location < 5; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attributes[location].components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attributes[location].offset));
    }
    // The VAO is unbound while the element buffer is still bound, so EBO stays recorded in the VAO
    // and drawIndices needs to bind only the VAO.
    glBindVertexArray(0);
}

namespace {
// One texture type a binding recognises: the slot it fills and how many of it came so far.
struct TextureKind {
    const char* type;
    TextureSlot* slot;
    int counter = 0;
};

// Binds texture i of the list to unit i and sets the sampler named by its type and, for a
// recognised type, its running number ("texture_diffuse1"); an unrecognised type gets its bare
// name. Each recognised texture takes over its kind's slot.
void bindTextureList(const std::vector<Texture>& textures, Shader* shader, std::span<TextureKind> kinds) {
    // Slots are cleared first so that a kind missing from the list reads as absent.
    for (TextureKind& kind : kinds) kind.slot->has = false;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const Texture& texture = textures[i];
        const int unit = static_cast<int>(i);
        glActiveTexture(GL_TEXTURE0 + unit);
        std::string number;
        for (TextureKind& kind : kinds) {
            if (texture.type != kind.type) continue;
            *kind.slot = {true, unit, texture.id};
            number = std::to_string(++kind.counter);
        }
        // glUniform1i sets the program currently in use, not necessarily shader->program. A name
        // the program lacks gives location -1, which GL ignores.
        glUniform1i(glGetUniformLocation(shader->program, (texture.type + number).c_str()), unit);
        glBindTexture(GL_TEXTURE_2D, texture.id);
    }
}

struct SlotSampler {
    const TextureSlot* slot;
    const char* sampler;
};

// Binds each filled slot's texture to its unit again and points the sampler there.
void bindSlots(Shader* shader, std::span<const SlotSampler> slots) {
    for (const auto& [slot, sampler] : slots) {
        if (!slot->has) continue;
        glActiveTexture(GL_TEXTURE0 + slot->unit);
        glBindTexture(GL_TEXTURE_2D, slot->id);
        shader->setInt(sampler, slot->unit);
    }
}
}  // namespace

void Mesh::bindTextures(Shader* shader) {
    // texturesBound turns true only in drawIndices, so this runs on every call until the first
    // draw and never after it.
    if (texturesBound) return;
    TextureKind kinds[] = {{"texture_diffuse", &diffuse},
                           {"texture_specular", &specular},
                           {"texture_normal", &normal},
                           {"texture_emissive", &emissive},
                           {"texture_lightmap", &lightmap}};
    bindTextureList(textures, shader, kinds);
    shader->setBool("material.has_specular", kinds[1].counter > 0);
    shader->setBool("material.has_normal", kinds[2].counter > 0);
    shader->setBool("material.has_emissive", kinds[3].counter > 0);
    shader->setBool("material.has_ao", kinds[4].counter > 0);
}

void Mesh::draw(Shader* shader, int count) {
    bindTextures(shader);
    setMaterialUniforms(shader);
    // These flags are set on every draw because they are uniforms of the shared program, and
    // another mesh drawn with the same shader changes them.
    shader->setBool("material.has_specular", specular.has);
    shader->setBool("material.has_normal", normal.has);
    shader->setBool("material.has_emissive", emissive.has);
    shader->setBool("material.has_ao", lightmap.has);
    const SlotSampler slots[] = {{&diffuse, "texture_diffuse1"},
                                 {&specular, "texture_specular1"},
                                 {&normal, "texture_normal1"},
                                 {&emissive, "texture_emissive1"},
                                 {&lightmap, "texture_lightmap1"}};
    // Rebinding on every draw restores units that other meshes' textures took over. A list with
    // diffuse textures at units 0 and 2 leaves texture_diffuse1 pointing at unit 2.
    bindSlots(shader, slots);
    drawIndices(count);
}

void Mesh::bindTexturesPbr(Shader* shader) {
    if (texturesBound) return;
    // The flag checks below rely on this order: index 1 metallic, 2 normal, 3 roughness, 4
    // lightmap, 5 height.
    TextureKind kinds[] = {{"texture_diffuse", &diffuse},     {"texture_metallic", &metallic},
                           {"texture_normal", &normal},       {"texture_roughness", &roughness},
                           {"texture_lightmap", &lightmap},   {"texture_height", &height}};
    bindTextureList(textures, shader, kinds);
    shader->setBool("material.has_normal", kinds[2].counter > 0);
    shader->setBool("material.has_metallic", kinds[1].counter > 0);
    shader->setBool("material.has_roughness", kinds[3].counter > 0);
    shader->setBool("material.has_ao", kinds[4].counter > 0);
    shader->setBool("material.has_heightmap", kinds[5].counter > 0);
}

void Mesh::drawPbr(Shader* shader, int count) {
    // A mesh first drawn with draw never runs this, since texturesBound is already true. Its
    // metallic, roughness and height slots stay empty and their flags stay false.
    bindTexturesPbr(shader);
    setMaterialUniforms(shader);
    shader->setBool("material.has_normal", normal.has);
    shader->setBool("material.has_metallic", metallic.has);
    shader->setBool("material.has_roughness", roughness.has);
    shader->setBool("material.has_ao", lightmap.has);
    shader->setBool("material.has_heightmap", height.has);
    // The height map is announced twice: "texture_height1" by the binding, "texture_heightmap1" here.
    const SlotSampler slots[] = {{&diffuse, "texture_diffuse1"},     {&normal, "texture_normal1"},
                                 {&metallic, "texture_metallic1"},   {&roughness, "texture_roughness1"},
                                 {&lightmap, "texture_lightmap1"},   {&height, "texture_heightmap1"}};
    bindSlots(shader, slots);
    drawIndices(count);
}

void Mesh::setMaterialUniforms(Shader* shader) {
    shader->setFloat("material.shininess", material.shininess);
    shader->setVec3("material.diffuse_color", material.diffuse_color);
    shader->setBool("material.is_solid", material.is_solid);
}

void Mesh::drawIndices(int count) {
    glBindVertexArray(VAO);
    // Reading past the index buffer is never asked for: a count beyond it draws the whole mesh.
    const auto total = static_cast<GLsizei>(indices.size());
    // A negative count clamps to 0 and draws nothing. For a 36-index mesh, a count of 0 or 100
    // draws 36, and a count of 12 draws 12.
    const GLsizei n = count == 0 ? total : std::clamp<GLsizei>(count, 0, total);
    glDrawElements(GL_TRIANGLES, n, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    texturesBound = true;
}

void Mesh::print() {
    std::cout << "\tName:" << printable(name) << "\n";
    std::cout << "\tVertices:" << vertices.size() << "\n";
    for (const Texture& texture : textures) {
        std::cout << "\tTexturePath:" << printable(texture.path) << "\n";
        std::cout << "\tType:" << texture.type << "\n";
    }
    std::cout << "\tShine:" << material.shininess << "\n";
    std::cout << "\tIsSolid: " << (material.is_solid ? 1 : 0) << "\n";
    std::cout << "\n";
}
