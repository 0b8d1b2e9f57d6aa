#pragma once
// The value a program holds for a uniform, read back by name (a uniform never set reads 0).
#include <GL/glew.h>
#include <glm/glm.hpp>

#include "render/shader.h"

inline glm::vec3 uniformVec3(const Shader& shader, const char* name) {
    glm::vec3 value(-1.0f);
    glGetUniformfv(shader.program, glGetUniformLocation(shader.program, name), &value[0]);
    return value;
}

inline int uniformInt(const Shader& shader, const char* name) {
    GLint value = -1;
    glGetUniformiv(shader.program, glGetUniformLocation(shader.program, name), &value);
    return value;
}
