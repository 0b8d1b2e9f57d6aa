/*
 * Checks the atlas coordinates of each letter. Letters from C run left to right in four columns
 * and top down in five rows, so u steps by 0.25 and v falls by 0.2 per row. Codes outside C to V,
 * including far-off ints, give (0, 0).
 */
#include <gtest/gtest.h>

#include "scenes/unused/letter_atlas.h"

TEST(LetterAtlas, PlacesTheLettersCToVInFourColumnsAndFiveRows) {
    const LetterAtlas atlas;
    struct Case {
        int letter;
        float u, v;
    };
    // 'L' is 9 letters past 'C': column 9 % 4 = 1 gives u 0.25, and row 9 / 4 = 2 gives v 0.8 - 2
    // × 0.2 = 0.4.
    const Case cases[] = {
        {'C', 0.0f, 0.8f}, {'F', 0.75f, 0.8f}, {'G', 0.0f, 0.6f}, {'L', 0.25f, 0.4f}, {'Q', 0.5f, 0.2f},
        {'V', 0.75f, 0.0f},
        // Outside the atlas: (0, 0).
        {'B', 0.0f, 0.0f}, {'W', 0.0f, 0.0f}, {'Z', 0.0f, 0.0f}, {-1000, 0.0f, 0.0f}, {1000000, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_FLOAT_EQ(atlas.letterU(c.letter), c.u);
        EXPECT_FLOAT_EQ(atlas.letterV(c.letter), c.v);
    }
    // firstLetter gives 67, the code of 'C', for a letter outside the atlas as well as for 'C'
    // itself.
    EXPECT_EQ(atlas.firstLetter('Z'), 67);
    EXPECT_EQ(atlas.firstLetter('C'), 67);
}
