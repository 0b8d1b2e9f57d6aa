#include <gtest/gtest.h>

#include "tests/support/pack_fixture.h"

namespace fs = std::filesystem;

using PackLayoutTest = PackFixture;

// The full-size pack: the stand-in media pack when it has been built, otherwise filler files of the
// manifest's sizes. Either way the built-in directory must unpack it.
TEST_F(PackLayoutTest, TheFullPackUnpacksWithTheBuiltInDirectory) {
    std::string fullPack = CORVANEL_BINARY_DIR "/media/korrel.qm";
    if (!fs::exists(fullPack)) {
        Manifest manifest = readManifest(CORVANEL_SOURCE_DIR "/assets/pack_manifest.tsv");
        ASSERT_EQ(manifest.error, "");
        const fs::path fillerRoot = root / "full-source";
        writeFillerSources(manifest.rows, fillerRoot);
        fullPack = (root / "full.qm").string();
        ASSERT_EQ(buildPack(manifest.rows, fillerRoot, fullPack), "");
        fs::remove_all(fillerRoot);
    }

    DataPack pack;
    ASSERT_TRUE(pack.unpack(fullPack, true));
    const std::string unpacked = readAll(pack.packPath());
    EXPECT_EQ(unpacked.size(), 92'377'123u);
    EXPECT_EQ(readAll(pack.assetPath("qm06-final-audio-master-aac320.m4a", "music")), unpacked.substr(82'132'926));
    for (const PackEntry& entry : packFileTable) {
        EXPECT_EQ(fs::file_size(pack.assetPath(entry.name, entry.dir)), entry.size) << entry.dir << "/" << entry.name;
    }
}
