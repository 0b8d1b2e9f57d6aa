#pragma once
// The value a program holds for a uniform, read back by name (a uniform never set reads 0).
#include <GL/glew.h>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

template <class Value>
inline Value uniformValue(GLuint program, const char* name) {
    Value value{};
    glGetUniformfv(program, glGetUniformLocation(program, name), glm::value_ptr(value));
    return value;
}

inline GLint uniformInt(GLuint program, const char* name) {
    GLint value = -1;
    glGetUniformiv(program, glGetUniformLocation(program, name), &value);
    return value;
}

