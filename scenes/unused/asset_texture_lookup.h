#pragma once
// Asset textures by index for the unused scenes. Some of them name indices (77, 79, 81) beyond
// the 77 textures the show loads; those must not read past the list.
#include <GL/glew.h>

#include <set>
#include <vector>

// The indices outside the list reported so far in this run.
extern std::set<int> reportedAssetTextureIndices;

// The texture at index, or 0 (no texture) for an index outside the list. Each index outside it is
// reported once per run on standard error.
GLuint assetTextureAt(const std::vector<GLuint>& assetTextures, int index);
