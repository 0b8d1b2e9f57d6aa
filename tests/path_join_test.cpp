/*
 * Checks joinPath on a table of part lists: doubled or missing slashes where two parts meet become
 * one slash, empty parts add nothing, a leading slash or "." is kept, and a part with inner
 * slashes stays whole.
 */
#include <gtest/gtest.h>

#include "assets/path_join.h"

TEST(JoinPath, PutsExactlyOneSeparatorBetweenParts) {
    struct Case {
        std::initializer_list<std::string_view> parts;
        const char* joined;
    };
    const Case cases[] = {
        {{"/tmp", "korrel"}, "/tmp/korrel"},
        {{"/tmp/", "korrel"}, "/tmp/korrel"},
        {{"/tmp//", "/korrel/", "objects", "wheel.fbx"}, "/tmp/korrel/objects/wheel.fbx"},
        {{"/", "tmp"}, "/tmp"},
        {{".", "korrel.qm"}, "./korrel.qm"},
        {{"korrel", "", "qmend2.png"}, "korrel/qmend2.png"},
        {{"korrel", "textures/qmend2.png"}, "korrel/textures/qmend2.png"},
        {{"", "name"}, "name"},
    };
    for (const Case& c : cases) EXPECT_EQ(joinPath(c.parts), c.joined);
}
