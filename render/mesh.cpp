#include "render/mesh.h"

#include <algorithm>
#include <cstddef>
#include <iostream>

#include "assets/printable_text.h"
#include "render/shader.h"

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
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.empty() ? nullptr : vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, EBO);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.empty() ? nullptr : indices.data(), GL_STATIC_DRAW);
    struct Attribute {
        GLint components;
        std::size_t offset;
    };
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
    glBindVertexArray(0);
}

void Mesh::bindTextures(Shader* shader) {
    if (texturesBound) return;
    struct Kind {
        const char* type;
        TextureSlot* slot;
        int counter;
    };
    Kind kinds[] = {{"texture_diffuse", &diffuse, 0},
                    {"texture_specular", &specular, 0},
                    {"texture_normal", &normal, 0},
                    {"texture_emissive", &emissive, 0},
                    {"texture_lightmap", &lightmap, 0}};
    for (Kind& kind : kinds) kind.slot->has = false;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const Texture& texture = textures[i];
        const int unit = static_cast<int>(i);
        glActiveTexture(GL_TEXTURE0 + unit);
        std::string number;
        for (Kind& kind : kinds) {
            if (texture.type != kind.type) continue;
            *kind.slot = {true, unit, texture.id};
            number = std::to_string(++kind.counter);
        }
        glUniform1i(glGetUniformLocation(shader->program, (texture.type + number).c_str()), unit);
        glBindTexture(GL_TEXTURE_2D, texture.id);
    }
    shader->setBool("material.has_specular", kinds[1].counter > 0);
    shader->setBool("material.has_normal", kinds[2].counter > 0);
    shader->setBool("material.has_emissive", kinds[3].counter > 0);
    shader->setBool("material.has_ao", kinds[4].counter > 0);
}

void Mesh::draw(Shader* shader, int count) {
    bindTextures(shader);
    shader->setFloat("material.shininess", material.shininess);
    shader->setVec3("material.diffuse_color", material.diffuse_color);
    shader->setBool("material.is_solid", material.is_solid);
    shader->setBool("material.has_specular", specular.has);
    shader->setBool("material.has_normal", normal.has);
    shader->setBool("material.has_emissive", emissive.has);
    shader->setBool("material.has_ao", lightmap.has);
    const std::pair<const TextureSlot*, const char*> slots[] = {{&diffuse, "texture_diffuse1"},
                                                                {&specular, "texture_specular1"},
                                                                {&normal, "texture_normal1"},
                                                                {&emissive, "texture_emissive1"},
                                                                {&lightmap, "texture_lightmap1"}};
    for (const auto& [slot, sampler] : slots) {
        if (!slot->has) continue;
        glActiveTexture(GL_TEXTURE0 + slot->unit);
        glBindTexture(GL_TEXTURE_2D, slot->id);
        shader->setInt(sampler, slot->unit);
    }
    glBindVertexArray(VAO);
    // Reading past the index buffer is never asked for: a count beyond it draws the whole mesh.
    const auto total = static_cast<GLsizei>(indices.size());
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
