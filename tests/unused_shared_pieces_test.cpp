// The pieces every unused scene variant shares: the C-library-style generator, the bounded asset
// texture lookup and the scratch working folder its tests run in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/demo_state.h"
#include "render/embedded_shader_key.h"
#include "render/embedded_shader_table.h"
#include "render/shaders/glsl_snippets.h"
#include "scenes/unused/asset_texture_lookup.h"
#include "scenes/unused/c_library_random.h"
#include "tests/support/output_capture.h"
#include "tests/support/scratch_working_folder.h"

namespace {
// Reads the file in binary mode, so bytes compare exactly with no newline translation.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(CLibraryRandom, FollowsTheLinearCongruentialSequence) {
    struct Case {
        const char* name;
        std::uint32_t seed;
        std::vector<int> values;
    };
    // The second case starts from seed 1, the state the C library's rand begins in when srand is
    // never called.
    for (const Case& c : {Case{"seeded 13", 13, {81, 16376, 24096, 20348, 11872, 30076}},
                          Case{"never seeded", 1, {41, 18467, 6334, 26500, 19169}}}) {
        SCOPED_TRACE(c.name);
        CLibraryRandom random(c.seed);
        std::vector<int> drawn;
        for (std::size_t n = 0; n < c.values.size(); ++n) drawn.push_back(random.next());
        EXPECT_EQ(drawn, c.values);
    }
}

TEST(CLibraryRandom, SeedingAgainRestartsTheSequenceAndValuesStayInRange) {
    CLibraryRandom random(13);
    int largest = 0;
    for (int n = 0; n < 100000; ++n) {
        const int value = random.next();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, CLibraryRandom::max);
        largest = std::max(largest, value);
    }
    // Without this bound, a generator stuck in a small part of its range would still pass the
    // range checks above.
    EXPECT_GT(largest, 32000);  // the whole range is used
    random.seed(13);
    // 81 is the first value of the seeded-13 sequence in the test above.
    EXPECT_EQ(random.next(), 81);
}

TEST(AssetTextureLookup, IndicesBeyondTheListGiveNoTextureAndAreReportedOnce) {
    // Index i maps to texture 100 + i, so a valid index can be told apart from the 0 returned on a
    // miss.
    std::vector<GLuint> assetTextures(77);
    for (std::size_t i = 0; i < assetTextures.size(); ++i) assetTextures[i] = static_cast<GLuint>(100 + i);
    // The set of already reported indices is shared global state, so indices reported by earlier
    // tests would otherwise suppress the reports checked here.
    reportedAssetTextureIndices.clear();  // a run of its own

    OutputCapture capture;
    EXPECT_EQ(assetTextureAt(assetTextures, 0), 100u);
    EXPECT_EQ(assetTextureAt(assetTextures, 76), 176u);
    // 77, 79 and 81 each appear twice, so a single report per index shows that repeats are
    // suppressed.
    for (int index : {77, 79, 81, -1, 79, 81, 77}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(assetTextureAt(assetTextures, index), 0u);
    }
    const std::string& report = capture.err();
    // The trailing space stops one index from matching another that begins with the same digits,
    // as "7" would within "77".
    EXPECT_EQ(occurrences(report, "Asset texture 77 "), 1);
    EXPECT_EQ(occurrences(report, "Asset texture 79 "), 1);
    EXPECT_EQ(occurrences(report, "Asset texture 81 "), 1);
    EXPECT_EQ(occurrences(report, "Asset texture -1 "), 1);
    EXPECT_EQ(occurrences(report, "Asset texture 0 "), 0);
    EXPECT_EQ(occurrences(report, "Asset texture 76 "), 0);
}

TEST(ScratchWorkingFolder, LaysOutTheShaderFilesAndRestoresTheWorkingFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    // Starting at true lets the test see the folder switch the flag off and then restore it.
    usePackedResources = true;
    std::filesystem::path scratch;
    {
        ScratchWorkingFolder folder;
        scratch = folder.path();
        EXPECT_EQ(std::filesystem::current_path(), scratch);
        EXPECT_FALSE(usePackedResources);
        int files = 0, withSnippets = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ScratchWorkingFolder::shaderSources())) {
            if (!entry.is_regular_file()) continue;
            const auto relative = entry.path().lexically_relative(ScratchWorkingFolder::shaderSources());
            SCOPED_TRACE(relative.string());
            const std::filesystem::path laidOut = std::filesystem::path("./shaders") / relative;
            ASSERT_TRUE(std::filesystem::exists(laidOut));
            const ExpandedSource expected = expandSnippets(contents(entry.path()), snippetFolder(CORVANEL_SOURCE_DIR));
            EXPECT_EQ(expected.error, "");
            EXPECT_EQ(contents(laidOut), expected.text);
            // Counting files that expansion changed keeps the comparison above from passing on
            // plain copies alone.
            if (expected.text != contents(entry.path())) ++withSnippets;
            ++files;
        }
        EXPECT_GT(files, 0);
        EXPECT_GT(withSnippets, 0) << "the snippets the files include are in place";
    }
    // Leaving the scope restores the working folder and the flag and deletes the scratch folder.
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_TRUE(usePackedResources);
    EXPECT_FALSE(std::filesystem::exists(scratch));
    // Puts the global back to false for the tests that follow.
    usePackedResources = false;
}

TEST(ScratchWorkingFolder, WritesFixturesAndBuiltInSourcesAtTheirPaths) {
    ScratchWorkingFolder folder(ScratchWorkingFolder::ShaderFiles::absent);
    EXPECT_FALSE(std::filesystem::exists("./shaders"));

    // Writing creates the intermediate textures/logos folders, and the returned path lies inside
    // the scratch folder. The zero byte in the data is why the comparison below gives an explicit
    // length of 4.
    const std::string written = folder.write("./textures/logos/plogo.png", std::vector<unsigned char>{1, 2, 0, 3});
    EXPECT_EQ(written, (folder.path() / "textures" / "logos" / "plogo.png").string());
    EXPECT_EQ(contents("./textures/logos/plogo.png"), std::string("\x01\x02\x00\x03", 4));

    const std::vector<std::string> builtIn = {"./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/none.glsl"};
    folder.addBuiltInShaders(builtIn);
    EmbeddedShaderTable table;
    for (const std::string& path : builtIn) {
        SCOPED_TRACE(path);
        EXPECT_EQ(contents(path), table.get(embeddedShaderKey(path)));
        // Requiring non-empty text keeps the equality above from passing when both sides are
        // empty.
        EXPECT_FALSE(contents(path).empty());
    }
}
