/*
 * Ties each texture to the texture unit numbered by its GL name. The unit count is queried from
 * the context on every call. A name below it is bound on its own unit, and
 * reportTexturesBeyondUnitLimit lists the names at or above it.
 */
#include "render/texture_units.h"

#include <cstdio>

GLint textureUnitCount() {
    GLint units = 0;
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
    return units;
}

bool bindToOwnUnit(GLuint texture) {
    // With 32 units, texture 31 binds on unit 31 and texture 32 is refused.
    if (texture >= static_cast<GLuint>(textureUnitCount())) return false;
    glActiveTexture(GL_TEXTURE0 + texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    return true;
}

int reportTexturesBeyondUnitLimit(const std::vector<GLuint>& textures) {
    GLint units = textureUnitCount();
    int beyond = 0;
    for (GLuint texture : textures) {
        if (texture < static_cast<GLuint>(units)) continue;
        std::fprintf(stderr, "Texture %u has no texture unit of its own number (the GL offers %d units)\n",
                     texture, units);
        ++beyond;
    }
    return beyond;
}
