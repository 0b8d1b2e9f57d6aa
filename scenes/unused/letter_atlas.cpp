/*
 * Maps each code from 'C' to 'V' to a cell of a 4 x 5 atlas, filled across rows from the top;
 * other codes get 0.
 */
#include "scenes/unused/letter_atlas.h"

namespace {
constexpr int first = 'C';
constexpr int last = 'V';
constexpr int columns = 4;
constexpr int rows = 5;
constexpr float cellWidth = 0.25f;
constexpr float cellHeight = 0.2f;

bool inAtlas(int c) { return c >= first && c <= last; }
}  // namespace

int LetterAtlas::firstLetter(int) const { return first; }

float LetterAtlas::letterU(int c) const {
    if (!inAtlas(c)) return 0.0f;
    return static_cast<float>((c - first) % columns) * cellWidth;
}

float LetterAtlas::letterV(int c) const {
    if (!inAtlas(c)) return 0.0f;
    // Row 0 is the top one.
    return static_cast<float>(rows - 1 - (c - first) / columns) * cellHeight;
}
