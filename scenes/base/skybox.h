#pragma once
// The scenes' sky cube and cube-map sampling, for the scenes that build their own beside the
// base's.
#include <array>

// 36 corners (x, y, z) of the cube with corners at -1 and 1, two triangles a face, each face
// wound counter-clockwise as seen from inside.
const std::array<float, 108>& skyboxCubeVertices();

// Linear filters and edges clamped on S, T and R for the cube map bound to GL_TEXTURE_CUBE_MAP.
void setSkyCubeMapSampling();
