#pragma once
// Reads back what GL holds for a texture.
#include <GL/glew.h>

inline GLint textureParameter(GLuint texture, GLenum name) {
    GLint value = 0;
    glGetTextureParameteriv(texture, name, &value);
    return value;
}

inline GLint textureLevelParameter(GLuint texture, int level, GLenum name) {
    GLint value = 0;
    glGetTextureLevelParameteriv(texture, level, name, &value);
    return value;
}
