#include "scenes/unused/asset_texture_lookup.h"

#include <iostream>
#include <set>

GLuint assetTextureAt(const std::vector<GLuint>& assetTextures, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < assetTextures.size())
        return assetTextures[static_cast<std::size_t>(index)];
    static std::set<int> reported;
    if (reported.insert(index).second)
        std::cerr << "Asset texture " << index << " does not exist (the list holds " << assetTextures.size()
                  << "): drawing without it" << std::endl;
    return 0;
}
