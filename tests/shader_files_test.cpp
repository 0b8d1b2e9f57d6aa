/*
 * Tests the shader file helpers: TextFileReader::readTextFile, joinLines, and the shared path
 * registry that registerShaderPaths fills and printShaderPaths lists. The file cases write given
 * bytes into a temporary directory and expect line endings normalised to line feeds, with no
 * trailing one. The registry is program-wide state, so the test that expects it empty must run
 * before any path is registered in the same process.
 */
#include <gtest/gtest.h>

#include "render/shader_files.h"
#include "tests/support/output_capture.h"
#include "tests/support/temp_dir.h"

struct ReadCase {
    const char* name;
    const char* bytes;
    const char* text;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadTextFileTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTextFileTest, JoinsLinesWithLineFeeds) {
    TempDir dir;
    std::string path = dir.write("shader.fs", GetParam().bytes);
    OutputCapture capture;
    EXPECT_EQ(TextFileReader().readTextFile(path), GetParam().text);
    EXPECT_EQ(capture.out(), "");
}

// A carriage return is dropped only when it comes before a line feed; one that closes the last
// line stays. A final line feed leaves no empty last line.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadTextFileTest,
    testing::Values(ReadCase{"LineFeeds", "#version 330 core\nvoid main() {}\n", "#version 330 core\nvoid main() {}"},
                    ReadCase{"CrLf", "#version 330 core\r\nvoid main() {}\r\n", "#version 330 core\nvoid main() {}"},
                    ReadCase{"LastLineWithoutEnd", "a\nb", "a\nb"},
                    ReadCase{"EmptyLinesInside", "a\n\n\nb\n", "a\n\n\nb"},
                    ReadCase{"LoneCarriageReturnAtEnd", "a\r\nb\r", "a\nb\r"},
                    ReadCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A missing file returns empty text and prints its banner to standard output, not to the error
// stream.
TEST(ReadTextFile, MissingFileIsReportedAndGivesEmptyText) {
    TempDir dir;
    std::string path = dir.path("missing.fs");
    OutputCapture capture;
    EXPECT_EQ(TextFileReader().readTextFile(path), "");
    EXPECT_EQ(capture.out(), "\n\n---- File " + path + " NOT FOUND!!!!! ----\n\n");
    EXPECT_EQ(capture.err(), "");
}

TEST(JoinLines, PutsTheSeparatorBetweenItemsOnlyAndReplacesTheResult) {
    std::string result = "old";
    std::vector<std::string> items = {"a", "", "c"};
    joinLines(items, ',', result);
    EXPECT_EQ(result, "a,,c");
    std::vector<std::string> none;
    joinLines(none, ',', result);
    EXPECT_EQ(result, "");
}

TEST(ShaderPaths, NothingReadPrintsCountZeroAlone) {
    OutputCapture capture;
    printShaderPaths();
    EXPECT_EQ(capture.out(), "count: 0\n");
}

TEST(ShaderPaths, EachPathIsListedAndCountedOnce) {
    // The empty third path is not registered, and the repeated a.vs and b.fs count only once,
    // which leaves 3.
    registerShaderPaths("./shaders/a.vs", "./shaders/b.fs", "");
    registerShaderPaths("./shaders/a.vs", "./shaders/c.fs", "./shaders/b.fs");
    OutputCapture capture;
    printShaderPaths();
    std::string out = capture.out();
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), "count: 3\n");
    for (const char* path : {"./shaders/a.vs\n", "./shaders/b.fs\n", "./shaders/c.fs\n"})
        EXPECT_NE(out.find(path), std::string::npos) << path;
    // Each path line is 15 bytes, so this total allows only the count line and three path lines
    // and nothing else. The order of the paths is not checked.
    EXPECT_EQ(out.size(), std::string("count: 3\n").size() + 3 * std::string("./shaders/a.vs\n").size());
}
