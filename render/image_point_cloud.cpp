/*
 * Reads an image's bytes and records one point for every pixel whose second byte exceeds 48.
 */
#include "render/image_point_cloud.h"

#include "assets/data_pack.h"
#include "render/texture_loader.h"
#include "render/demo_helper.h"
#include "assets/demo_state.h"

void ImagePointCloud::load(std::string path) {
    TextureLoader tl(usePackedResources);
    if (usePackedResources) {
        // Only the file name survives; a path without '/' is kept whole.
        path = DataPack().assetPath("textures/" + path.substr(path.find_last_of('/') + 1));
    }
    std::vector<unsigned char> res = tl.loadImageBytes(path, &width, &height);
    // count restarts at 0 on every call while the vectors keep growing, so a second load repeats
    // the ordinals.
    int count = 0;
    size_t k = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (static_cast<float>(res[k + 1]) > 48.0f) {
                indices.push_back(static_cast<float>(count));
                positions.emplace_back(static_cast<float>(x), static_cast<float>(y), 0.0f);
                angles.push_back(static_cast<float>(randomDouble(0.0, 1.0) * 3.14159265359));
                ++count;
            }
            // Assumes four bytes per pixel, with byte 1 being the one tested.
            k += 4;
        }
    }
}
