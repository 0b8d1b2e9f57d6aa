#pragma once
// What a vertex array and its buffers hold, read back from GL, for tests of geometry uploads.
#include <GL/glew.h>

#include <vector>

// One enabled attribute as the vertex array records it: float count, stride and byte offset.
struct AttributeLayout {
    GLint components;
    GLint stride;
    GLint64 offset;
    bool operator==(const AttributeLayout&) const = default;
};

// The enabled attributes from location 0 up to the first disabled one.
inline std::vector<AttributeLayout> enabledAttributes(GLuint vao) {
    std::vector<AttributeLayout> layout;
    for (GLuint location = 0; location < 16; ++location) {
        GLint enabled = 0, components = 0, stride = 0;
        glGetVertexArrayIndexediv(vao, location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        if (!enabled) break;
        glGetVertexArrayIndexediv(vao, location, GL_VERTEX_ATTRIB_ARRAY_SIZE, &components);
        glGetVertexArrayIndexediv(vao, location, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
        GLint64 offset = 0;
        glGetVertexArrayIndexed64iv(vao, location, GL_VERTEX_BINDING_OFFSET, &offset);
        layout.push_back({components, stride, offset});
    }
    return layout;
}

template <typename T>
std::vector<T> bufferContents(GLuint buffer) {
    GLint64 size = 0;
    glGetNamedBufferParameteri64v(buffer, GL_BUFFER_SIZE, &size);
    std::vector<T> values(static_cast<std::size_t>(size) / sizeof(T));
    glGetNamedBufferSubData(buffer, 0, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data());
    return values;
}

inline GLint boundVertexArray() {
    GLint vao = -1;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    return vao;
}
