#pragma once
// Frames compared with the pictures kept in tests/data/reference_pictures/, which hold them box-
// filtered down to a quarter of the render size: what a part or variant draws, held in place.
//
// The tests only compare: each writes what it drew into build/screenshots/reference_pictures/drawn/,
// and after an intended change tools/redraw-references.sh copies those pictures over the kept
// ones, saying what changed; look at every new picture before committing it.
#include <string>

#include "tests/support/picture.h"

// While it lives the window counts as render-size: the frame's last pass then draws the picture
// into the window's lower-left corner pixel for pixel instead of stretching it over the window.
class WindowAtRenderSize {
public:
    WindowAtRenderSize();
    ~WindowAtRenderSize();
    WindowAtRenderSize(const WindowAtRenderSize&) = delete;
    WindowAtRenderSize& operator=(const WindowAtRenderSize&) = delete;

    // What the last pass drew.
    Picture picture() const;

private:
    int windowWidth_, windowHeight_;
};

// The mean of each factor x factor block; rows and columns past the last whole block are left off.
Picture boxDownscale(const Picture& picture, int factor);

// Compares the picture, downscaled, with the reference of that name ("parts/part07_at_50"), after
// writing it to build/screenshots/reference_pictures/drawn/<name>.png. On a mismatch it writes the
// reference, the picture and their difference side by side into
// build/screenshots/reference_pictures/unlike/<name>.png and fails naming that file. A picture of
// one flat colour fails too: it would hold nothing of what was drawn.
void expectLikeReference(const Picture& picture, const std::string& name);
