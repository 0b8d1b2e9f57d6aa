#pragma once
// The image textures that scenes address by their index in one list, loaded once at start-up.
#include <GL/glew.h>

#include <array>
#include <vector>

struct AssetTextureEntry {
    const char* path;
    bool flipY;
    bool clampToEdge;
    bool repeat;
    bool mipmap;
};

// The textures in the order of assetTextureTable; a texture that fails to load keeps its place as 0.
extern std::vector<GLuint> assetTextures;
extern const std::array<AssetTextureEntry, 77> assetTextureTable;

// Loads every entry of assetTextureTable and appends its texture name to the list.
void loadAssetTextures(std::vector<GLuint>* textures);
