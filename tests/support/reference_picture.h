#pragma once
// Frames compared with the pictures kept in tests/data/reference_pictures/, which hold them box-
// filtered down to a quarter of the render size: what a part or variant draws, held in place.
//
// After an intended change, tools/redraw-references.sh draws them anew (the tests keep what they
// draw while CORVANEL_REDRAW_REFERENCES=1); look at every new picture before committing it.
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

// Compares the picture, downscaled, with the reference of that name ("parts/part07_at_50"). On a
// mismatch it writes the picture, the reference and their difference side by side into
// build/screenshots/reference_pictures/ and fails naming that file; while redrawing it keeps the
// picture as the reference instead.
void expectLikeReference(const Picture& picture, const std::string& name);
