/*
 * Builds and draws interleaved float vertex arrays. uploadFloatVertices makes the vertex array and
 * buffer and lays out attributes through setFloatAttributes. drawBuiltOnFirstUse calls it only
 * while vao is 0 and caches the names in the caller's variables. One component list drives both
 * the attribute layout and the vertex count.
 */
#include "scenes/unused/float_vertex_arrays.h"

#include <cstddef>
#include <cstdint>
#include <numeric>

FloatVertexArray uploadFloatVertices(std::span<const float> data, std::initializer_list<int> components,
                                     GLenum usage) {
    FloatVertexArray names;
    glGenVertexArrays(1, &names.vao);
    glGenBuffers(1, &names.vbo);
    glBindVertexArray(names.vao);
    glBindBuffer(GL_ARRAY_BUFFER, names.vbo);
    // An empty span allocates a zero-size buffer with no data pointer.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size_bytes()), data.empty() ? nullptr : data.data(),
                 usage);
    setFloatAttributes(components);
    glBindVertexArray(0);
    return names;
}

void drawBuiltOnFirstUse(GLuint& vao, GLuint& vbo, std::span<const float> data, std::initializer_list<int> components,
                         GLenum mode) {
    if (vao == 0) {
        const FloatVertexArray names = uploadFloatVertices(data, components);
        vao = names.vao;
        vbo = names.vbo;
    }
    // The vertex count is total floats over floats per vertex. For example, 36*8 floats with
    // {3,3,2} give 288/8 = 36 vertices. The components must not sum to zero.
    const auto vertexSize = static_cast<std::size_t>(std::accumulate(components.begin(), components.end(), 0));
    glBindVertexArray(vao);
    glDrawArrays(mode, 0, static_cast<GLsizei>(data.size() / vertexSize));
    glBindVertexArray(0);
}

void setFloatAttributes(std::initializer_list<int> components) {
    // With 4-byte floats, {3,3,2} gives a 32-byte stride and offsets 0, 12 and 24 at locations 0,
    // 1 and 2.
    const auto stride = static_cast<GLsizei>(std::accumulate(components.begin(), components.end(), 0) * sizeof(float));
    GLuint location = 0;
    std::uintptr_t offset = 0;
    for (int count : components) {
        glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glEnableVertexAttribArray(location);
        ++location;
        offset += static_cast<std::uintptr_t>(count) * sizeof(float);
    }
}
