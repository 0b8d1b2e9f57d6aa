/*
 * Looks up an asset texture by index with a bounds check; a set that lives for the whole run
 * reports each out-of-range index only once.
 */
#include "scenes/unused/asset_texture_lookup.h"

#include <iostream>

std::set<int> reportedAssetTextureIndices;

GLuint assetTextureAt(const std::vector<GLuint>& assetTextures, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < assetTextures.size())
        return assetTextures[static_cast<std::size_t>(index)];
    // insert().second is true only the first time an index is seen, so index 79 asked for every
    // frame prints once.
    if (reportedAssetTextureIndices.insert(index).second)
        std::cerr << "Asset texture " << index << " does not exist (the list holds " << assetTextures.size()
                  << "): drawing without it" << std::endl;
    return 0;
}
