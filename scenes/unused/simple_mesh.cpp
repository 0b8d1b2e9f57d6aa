/*
 * Uploads four-vec3 vertices and triangle indices to the GPU once, at construction, and draws them
 * with only the material's shininess, diffuse colour and solidity sent to the program. draw binds
 * the vertex array that setupMesh filled, which also holds the index buffer.
 */
#include "scenes/unused/simple_mesh.h"

#include <span>

#include "render/shader.h"
#include "scenes/unused/float_vertex_arrays.h"

SimpleMesh::SimpleMesh(std::vector<SimpleVertex> vertices, std::vector<unsigned int> indices, Material material,
                       std::string name)
    : vertices(std::move(vertices)), indices(std::move(indices)), material(std::move(material)), name(std::move(name)) {
    setupMesh();
}

void SimpleMesh::setupMesh() {
    // Twelve floats a vertex (four vec3), which the header's 48-byte static_assert keeps true: 100
    // vertices read as 1200 floats.
    const std::span<const float> floats(reinterpret_cast<const float*>(vertices.data()), vertices.size() * 12);
    const FloatVertexArray names = uploadFloatVertices(floats, {3, 3, 3, 3});
    vao = names.vao;
    vbo = names.vbo;
    glGenBuffers(1, &ebo);
    // The index buffer is vertex array state: bind it while the array is bound.
    glBindVertexArray(vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned int)),
                 indices.empty() ? nullptr : indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void SimpleMesh::draw(Shader* shader) {
    shader->setFloat("material.shininess", material.shininess);
    shader->setVec3("material.diffuse_color", material.diffuse_color);
    shader->setBool("material.is_solid", material.is_solid);
    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    // Leaves texture unit 0 as the active unit after the draw.
    glActiveTexture(GL_TEXTURE0);
}
