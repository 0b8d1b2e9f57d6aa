#pragma once
// The show binds every texture it samples to the texture unit whose number is the texture's
// own GL name, and sets sampler uniforms to that name.
#include <GL/glew.h>

#include <vector>

// Number of texture units the context offers (GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS).
GLint textureUnitCount();

// Makes the unit numbered by the texture's name active and binds the texture there as 2D.
// A name beyond the units is not bound at all, so no other unit's binding is overwritten;
// returns whether the bind took place.
bool bindToOwnUnit(GLuint texture);

// Writes one line to standard error for each texture whose name has no unit of that number.
// Returns how many there are.
int reportTexturesBeyondUnitLimit(const std::vector<GLuint>& textures);
