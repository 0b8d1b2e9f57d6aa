#include <gtest/gtest.h>

#include <cmath>

#include "runtime/main_loop.h"

TEST(MusicAtEnd, EndsAQuarterSecondBeforeTheSongEndsAndAnyTimeAfter) {
    struct Case {
        double time, length;
        bool atEnd;
    };
    const Case cases[] = {
        {0.0, 20.0, false},  {19.75, 20.0, false}, {19.76, 20.0, true},
        // A slow frame that jumps past the end, or a stream held at its length.
        {20.0, 20.0, true},  {35.0, 20.0, true},
        // A song shorter than a quarter second ends after the first frame.
        {0.0, 0.2, true},
        // A position that cannot be read.
        {-1.0, 20.0, true},  {std::nan(""), 20.0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(musicAtEnd(c.time, c.length), c.atEnd) << c.time << " of " << c.length;
}
