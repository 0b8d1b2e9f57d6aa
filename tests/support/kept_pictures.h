#pragma once
// Puts the textures' pictures (level 0) back when it goes: a test that paints the started show's
// asset textures leaves the tests after it in the process the show's own. The harness does not
// put them back itself: reading them all before each test would cost more than most tests.
#include <GL/glew.h>

#include <utility>
#include <vector>

#include "tests/support/picture.h"

class KeptPictures {
public:
    explicit KeptPictures(const std::vector<GLuint>& textures) {
        for (GLuint texture : textures) kept_.emplace_back(texture, readTexture(texture));
    }
    ~KeptPictures() {
        for (const auto& [texture, picture] : kept_)
            glTextureSubImage2D(texture, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_FLOAT, picture.pixels.data());
    }
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;

private:
    std::vector<std::pair<GLuint, Picture>> kept_;
};
