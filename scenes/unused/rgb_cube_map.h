#pragma once
// The cube-map loader of the model-camera warehouse (and of the deferred-shading and the two city
// scenes): six faces stored as RGB, read from the data pack in pack mode, else from the files.
#include <GL/glew.h>

#include <string>
#include <vector>

// Where the faces are read: the warehouses look in the data pack while the show runs from it; the
// first city scene always reads the files at their paths.
enum class CubeFaceSource { packInPackMode, files };

// A new cube map with face i of the list on GL_TEXTURE_CUBE_MAP_POSITIVE_X + i (six at most),
// each face turned into three channels whatever the image holds (grey repeated, alpha dropped);
// linear filters, edges clamped. A face that does not load is reported ("Cubemap texture failed
// to load at path: ") and left empty. Unlike the scenes' base loader it makes no sky cube.
GLuint loadRgbCubemap(const std::vector<std::string>& faces, CubeFaceSource source = CubeFaceSource::packInPackMode);
