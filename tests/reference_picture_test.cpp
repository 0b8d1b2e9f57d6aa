// The comparison with a kept picture fails with a message, never a crash, on a picture it cannot
// compare.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/reference_picture.h"

namespace {
// A picture with something drawn in it: a flat one fails for that reason alone.
Picture checkered(int width, int height) {
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.pixels.push_back(glm::vec4(glm::vec3(((x / 4 + y / 4) % 2)), 1.0f));
    return picture;
}
}  // namespace

TEST(ReferencePicture, APictureItCannotCompareFailsSayingWhy) {
    const struct {
        const char* what;
        Picture picture;
        const char* message;
    } cases[] = {
        {"smaller than one box", checkered(3, 3), "is 3 x 3: no whole 4 x 4 box to compare"},
        {"one box too narrow", checkered(3, 40), "is 3 x 40: no whole 4 x 4 box to compare"},
        {"without a reference", checkered(16, 16), "no reference at "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NONFATAL_FAILURE(expectLikeReference(c.picture, "tests/no_such_picture"), c.message);
    }
    // What it drew is no picture to keep.
    std::filesystem::remove_all(std::filesystem::path(CORVANEL_BINARY_DIR) / "screenshots" / "reference_pictures" /
                                "drawn" / "tests");
}
