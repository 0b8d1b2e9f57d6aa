#pragma once
// The vertex arrays of the unused geometry pieces: interleaved floats in one buffer, each
// attribute a few floats packed after the previous one, at locations 0, 1, ... in order.
#include <GL/glew.h>

#include <initializer_list>
#include <span>

struct FloatVertexArray {
    GLuint vao = 0;
    GLuint vbo = 0;
};

// A new vertex array over a new buffer holding the floats; components lists the float count of
// each attribute, and their sum is the vertex size. Vertex array 0 is bound afterwards, the
// buffer stays bound to GL_ARRAY_BUFFER.
FloatVertexArray uploadFloatVertices(std::span<const float> data, std::initializer_list<int> components,
                                     GLenum usage = GL_STATIC_DRAW);
// Draws the whole array as the mode, making it from the data on the first call (vao 0 until then);
// vertex array 0 is bound afterwards.
void drawBuiltOnFirstUse(GLuint& vao, GLuint& vbo, std::span<const float> data, std::initializer_list<int> components,
                         GLenum mode);
// Points and enables the attributes of the bound vertex array at the buffer bound to
// GL_ARRAY_BUFFER, packed as above.
void setFloatAttributes(std::initializer_list<int> components);
