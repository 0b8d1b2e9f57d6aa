/*
 * Checks the built-in pack directory: a 78-row texture table whose rows have no folder, followed
 * by a file table whose rows have one. Together the two tables lay out a single pack end to end.
 * findTexture and findFile search linearly and return nullptr on a miss. The tests pin known rows,
 * check that offsets run on without gaps and sum to the pack's size, check that names are unique
 * per table, and compare both tables with layoutOf of the manifest. They also check that the
 * manifest reader rejects bad rows, citing the path and line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/pack_fixture.h"

namespace {
// Returns the first texture row whose name matches exactly, or nullptr.
const PackEntry* findTexture(const std::string& name) {
    auto row = std::find_if(packTextureTable.begin(), packTextureTable.end(),
                            [&](const PackEntry& entry) { return entry.name == name; });
    return row == packTextureTable.end() ? nullptr : &*row;
}

// Matches folder and name together, so one name in two places is told apart: MicText01.png is a
// 34,364-byte texture and also a 44,994-byte file in mic_cube.
const PackEntry* findFile(const std::string& dir, const std::string& name) {
    auto row = std::find_if(packFileTable.begin(), packFileTable.end(),
                            [&](const PackEntry& entry) { return entry.dir == dir && entry.name == name; });
    return row == packFileTable.end() ? nullptr : &*row;
}
}  // namespace

TEST(PackDirectory, TextureLookupsFindTheirRowOrNone) {
    const PackEntry* empty = findTexture("empty.png");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->offset, 3'927'490u);
    EXPECT_EQ(empty->size, 158u);
    EXPECT_EQ(findTexture("blank.png"), nullptr);

    const PackEntry* mic = findTexture("MicText01.png");
    ASSERT_NE(mic, nullptr);
    EXPECT_EQ(mic->offset, 31'524'865u);
    EXPECT_EQ(mic->size, 34'364u);
    ASSERT_NE(findFile("mic_cube", "MicText01.png"), nullptr);
    EXPECT_EQ(findFile("mic_cube", "MicText01.png")->size, 44'994u);
}

TEST(PackDirectory, HoldsTheKnownRowsAtTheirPlaces) {
    struct Row {
        // A null textures pointer selects packFileTable, and index is read from whichever table is
        // chosen.
        const std::array<PackEntry, 78>* textures;
        std::size_t index;
        const char* dir;
        const char* name;
        std::uint32_t offset;
        std::uint32_t size;
    };
    const Row rows[] = {
        {&packTextureTable, 0, "", "spkr_texts.png", 0, 501'032},
        {&packTextureTable, 6, "", "empty.png", 3'927'490, 158},
        {&packTextureTable, 71, "", "vhs_loading.png", 32'760'426, 1'363'697},
        {&packTextureTable, 77, "", "dot-all.png", 36'445'600, 124'488},
        {nullptr, 0, "creds-brastel", "BrastelText.fbx", 36'570'088, 319'276},
        {nullptr, 4, "creds-brastel", "brastel_ao.png", 37'972'900, 548'738},
        {nullptr, 6, "creds-brastel", "Brastel_ao.png", 38'541'880, 548'738},
        {nullptr, 90, "textures", "qmend2.png", 73'375'938, 27'669},
        {nullptr, 91, "dance-final", "DanceAll.fbx", 73'403'607, 7'058'924},
        {nullptr, 98, "music", "qm06-final-audio-master-aac320.m4a", 82'132'926, 10'244'197},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PackEntry& entry = row.textures ? (*row.textures)[row.index] : packFileTable[row.index];
        EXPECT_EQ(entry.dir, row.dir);
        EXPECT_EQ(entry.name, row.name);
        EXPECT_EQ(entry.offset, row.offset);
        EXPECT_EQ(entry.size, row.size);
    }
}

TEST(PackDirectory, RowsFollowEachOtherWithoutGapsAndAddUpToThePack) {
    std::uint64_t offset = 0;
    // offset carries across both calls, so the file table must continue where the texture table
    // ends. The last texture starts at 36,445,600 with 124,488 bytes, so the first file starts at
    // 36,570,088.
    auto follow = [&](std::span<const PackEntry> table) {
        for (const PackEntry& entry : table) {
            EXPECT_EQ(entry.offset, offset) << entry.name;
            offset += entry.size;
        }
    };
    follow(packTextureTable);
    follow(packFileTable);
    EXPECT_EQ(packFileTable.front().offset, 36'570'088u);
    // The sum of every row's size is the length of the whole pack.
    EXPECT_EQ(offset, 92'377'123u);
}

TEST(PackDirectory, NamesAreDistinctAndBothCaseTwinsArePresent) {
    std::set<std::string> textureNames;
    for (const PackEntry& entry : packTextureTable) {
        EXPECT_EQ(entry.dir, "");
        // insert's second member is false for a name already seen, which flags a duplicate.
        EXPECT_TRUE(textureNames.insert(entry.name).second) << entry.name;
    }
    std::set<std::pair<std::string, std::string>> files;
    for (const PackEntry& entry : packFileTable) {
        EXPECT_FALSE(entry.dir.empty());
        EXPECT_TRUE(files.emplace(entry.dir, entry.name).second) << entry.dir << "/" << entry.name;
    }
    // Names that differ only in case are separate rows, and each pair must both be present.
    for (const auto& [dir, name] : {std::pair{"creds-brastel", "brastel_ao.png"}, {"creds-brastel", "Brastel_ao.png"},
                                    {"creds-pelk", "pelk_ao.png"}, {"creds-pelk", "Pelk_ao.png"}}) {
        EXPECT_TRUE(files.contains({dir, name})) << dir << "/" << name;
    }
    EXPECT_EQ(findFile("creds-pelk", "pelk_ao.png")->size, 87'998u);
    EXPECT_EQ(findFile("creds-pelk", "Pelk_ao.png")->size, 87'998u);
}

TEST(PackDirectory, IsTheLayoutOfTheManifest) {
    Manifest manifest = readManifest(CORVANEL_SOURCE_DIR "/assets/pack_manifest.tsv");
    ASSERT_EQ(manifest.error, "");
    // layoutOf assigns offsets from the manifest's rows. same compares all four fields, so any
    // difference in order, size, folder or name fails.
    PackLayout layout = layoutOf(manifest.rows);
    auto same = [](const PackEntry& a, const PackEntry& b) {
        return a.offset == b.offset && a.size == b.size && a.dir == b.dir && a.name == b.name;
    };
    EXPECT_TRUE(std::ranges::equal(layout.textures, packTextureTable, same));
    EXPECT_TRUE(std::ranges::equal(layout.files, packFileTable, same));
}

using PackManifestTest = PackFixture;

TEST_F(PackManifestTest, RejectsRowsItCannotPackWithTheirLine) {
    struct Case {
        const char* row;
        const char* problem;
    };
    const Case cases[] = {
        {"texture\t-\ta.png", "expected 4 tab-separated columns, found 3"},
        {"image\t-\ta.png\t1", "unknown table \"image\""},
        {"texture\tdir\ta.png\t1", "texture rows have no folder"},
        {"file\t-\ta.png\t1", "file rows need a folder"},
        {"file\t..\ta.png\t1", "bad folder \"..\""},
        {"file\tx\tsub/a.png\t1", "bad name \"sub/a.png\""},
        {"file\tx\ta.png\t-1", "bad size \"-1\""},
        {"file\tx\ta.png\t12k", "bad size \"12k\""},
        {"file\tx\ta.png\t4294967296", "bad size"},
        {"file\tx\tone.png\t1", "\"one.png\" listed twice"},
        {"texture\t-\tlate.png\t1", "texture row after the first file row"},
        {"file\tx\tbig.png\t4294967295", "pack exceeds 4 GiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::filesystem::path path = root / "manifest.tsv";
        writeAll(path, std::string("# comment\ntexture\t-\tfirst.png\t1\nfile\tx\tone.png\t1\n") + c.row + "\n");
        Manifest manifest = readManifest(path);
        // The error must begin with "path:4: ".
        EXPECT_EQ(manifest.error.find(path.string() + ":4: "), 0u) << manifest.error;
        EXPECT_NE(manifest.error.find(c.problem), std::string::npos) << manifest.error;
        // On any error the reader returns no rows at all, not the valid ones before it.
        EXPECT_TRUE(manifest.rows.empty());
    }
}
