/*
 * Checks the track-key file format and the ordering of keys. serializeTrackFile writes a key count
 * and then each key's row, value and type. parseTrackFile reads them back from a byte span and
 * flags short input as damaged. putKeysInRowOrder sorts keys by row and drops repeated rows.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "sync/track_keys.h"

namespace {

// Views the string's bytes without copying, so the span is valid only while that string lives.
std::span<const unsigned char> bytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

}  // namespace

TEST(TrackFile, LayoutIsLittleEndianNineBytesPerKey) {
    const std::string bytes = serializeTrackFile({{258, 1.0f, keySmooth}, {-1, -2.0f, keyRamp}});
    // The length 22 (a 4-byte count plus two 9-byte keys) must be passed explicitly, because the
    // literal holds zero bytes that would end a C-string construction.
    const std::string expected("\x02\x00\x00\x00"
                               "\x02\x01\x00\x00" "\x00\x00\x80\x3f" "\x02"
                               "\xff\xff\xff\xff" "\x00\x00\x00\xc0" "\x03", 22);
    EXPECT_EQ(bytes, expected);
}

TEST(TrackFile, ReadsBackWhatWasWritten) {
    // Types 9 and -5 are not named key types, yet they come back unchanged, so the parser does not
    // check the type.
    const std::vector<TrackKey> keys{{0, 0.5f, keyStep}, {7, -3.25f, keyLinear}, {100, 1e30f, 9}, {101, 2.0f, -5}};
    const TrackFileContents contents = parseTrackFile(bytesOf(serializeTrackFile(keys)));
    EXPECT_FALSE(contents.damaged);
    ASSERT_EQ(contents.keys.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(contents.keys[i].row, keys[i].row);
        EXPECT_EQ(contents.keys[i].value, keys[i].value);
        EXPECT_EQ(contents.keys[i].type, keys[i].type);
    }
}

TEST(TrackFile, IgnoresBytesAfterTheLastKey) {
    const std::string bytes = serializeTrackFile({{3, 1.0f, keyStep}}) + "trailing";
    const TrackFileContents contents = parseTrackFile(bytesOf(bytes));
    EXPECT_FALSE(contents.damaged);
    EXPECT_EQ(contents.keys.size(), 1u);
}

TEST(TrackFile, AHugeCountAllocatesOnlyForTheKeysPresent) {
    std::string bytes = serializeTrackFile({{3, 1.0f, keyStep}});
    // Byte 3 is the count's most significant byte, so a count of 1 becomes 0x7F000001 while only
    // one key follows. A capacity of at most 1 shows that nothing was reserved by that count.
    bytes[3] = '\x7f';
    const TrackFileContents contents = parseTrackFile(bytesOf(bytes));
    EXPECT_TRUE(contents.damaged);
    EXPECT_EQ(contents.keys.size(), 1u);
    EXPECT_LE(contents.keys.capacity(), 1u);
}

TEST(TrackKeyOrder, SortsByRowAndKeepsTheLastKeyOfARepeatedRow) {
    // The later key of a repeated row wins: row 2 keeps value 5 and row 5 keeps value 3. The true
    // result reports that the vector changed.
    std::vector<TrackKey> keys{{5, 1, keyStep}, {2, 2, keyStep}, {5, 3, keyLinear}, {9, 4, keyStep}, {2, 5, keySmooth}};
    EXPECT_TRUE(putKeysInRowOrder(keys));
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].row, 2);
    EXPECT_EQ(keys[0].value, 5);
    EXPECT_EQ(keys[0].type, keySmooth);
    EXPECT_EQ(keys[1].row, 5);
    EXPECT_EQ(keys[1].value, 3);
    EXPECT_EQ(keys[2].row, 9);
}

TEST(TrackKeyOrder, LeavesAscendingDistinctRowsAlone) {
    std::vector<TrackKey> keys{{-4, 1, keyStep}, {0, 2, keyStep}, {9, 4, keyStep}};
    EXPECT_FALSE(putKeysInRowOrder(keys));
    EXPECT_EQ(keys.size(), 3u);
}
