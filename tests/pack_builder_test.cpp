/*
 * Tests building a pack from PackFixture's filler sources. The fixture's pack must be one raw
 * Snappy block whose uncompressed bytes are the filler contents in row order. buildPack must
 * refuse a spoilt source, with a message that starts with the source path, and leave no output
 * file. The make_pack tool, run through the shell, must write the same bytes and exit with 0, 2 or
 * 1 for success, a wrong argument count or a bad source.
 */
#include <gtest/gtest.h>
#include <snappy-c.h>
#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/pack_fixture.h"

namespace fs = std::filesystem;

using PackBuilderTest = PackFixture;

TEST_F(PackBuilderTest, WritesOneRawSnappyBlockOfTheFilesInPackOrder) {
    const std::string packed = readAll(packFile);
    std::size_t length = 0;
    // The uncompressed length is read from the block's header first, so the buffer can be sized
    // before uncompressing.
    ASSERT_EQ(snappy_uncompressed_length(packed.data(), packed.size(), &length), SNAPPY_OK);
    std::string unpacked(length, '\0');
    ASSERT_EQ(snappy_uncompress(packed.data(), packed.size(), unpacked.data(), &length), SNAPPY_OK);
    EXPECT_EQ(unpacked, fillerPackContents(rows));
}

TEST_F(PackBuilderTest, RefusesASourceThatIsMissingOrNotItsManifestSize) {
    struct Case {
        const char* label;
        void (*spoil)(const fs::path& source);
        const char* problem;
    };
    const Case cases[] = {
        {"one byte more", [](const fs::path& source) { std::ofstream(source, std::ios::app) << 'x'; },
         " is 301 bytes, the manifest says 300"},
        {"missing", [](const fs::path& source) { fs::remove(source); }, "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Sources are rewritten for each case because the previous case spoilt one of them.
        writeFillerSources(rows, sourceRoot);
        const fs::path source = packSourcePath(rows[2], sourceRoot);
        c.spoil(source);
        const fs::path out = root / "spoilt.qm";
        const std::string problem = buildPack(rows, sourceRoot, out);
        // find returning 0 means the message starts with the spoilt file's path.
        EXPECT_EQ(problem.find(source.string()), 0u) << problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(PackBuilderTest, CommandLineBuildsTheSamePackAndFailsClearly) {
    const std::string tool = CORVANEL_BINARY_DIR "/tools/pack/make_pack";
    const std::string manifest = CORVANEL_SOURCE_DIR "/tests/data/pack_fixture_manifest.tsv";
    const fs::path out = root / "cli.qm";
    const fs::path errors = root / "errors.txt";
    auto run = [&](const std::string& arguments) {
        // stdout is discarded and stderr goes to the errors file. std::system returns a wait
        // status, so the exit code is taken out with WEXITSTATUS, and -1 stands for a process that
        // did not exit normally.
        int status = std::system((tool + " " + arguments + " >/dev/null 2>" + errors.string()).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    EXPECT_EQ(run(manifest + " " + sourceRoot.string() + " " + out.string()), 0);
    EXPECT_EQ(readAll(out), readAll(packFile));

    EXPECT_EQ(run(manifest + " " + sourceRoot.string()), 2);
    EXPECT_NE(readAll(errors).find("usage: make_pack <manifest.tsv> <source-root> <out-pack>"), std::string::npos);

    fs::remove(out);
    // Appending one byte puts the first row's source one byte over its manifest size, which must
    // give exit code 1 and no pack.
    std::ofstream(packSourcePath(rows[0], sourceRoot), std::ios::app) << 'x';
    EXPECT_EQ(run(manifest + " " + sourceRoot.string() + " " + out.string()), 1);
    EXPECT_NE(readAll(errors).find("is 41 bytes, the manifest says 40"), std::string::npos) << readAll(errors);
    EXPECT_FALSE(fs::exists(out));
}
