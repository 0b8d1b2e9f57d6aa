/*
 * Checks the shader sources built into the program against the key list, the shader folder on disk
 * and a live GL context. Each present source must begin with its recorded first line, end with a
 * line feed and compile as its stage. Every shader file in the folder must equal its
 * snippet-expanded bytes under its key. Include-line expansion is tried on a scratch folder,
 * paired vertex keys must hold the same text, and the key list must have no gaps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "render/embedded_shader_key.h"
#include "render/embedded_shader_table.h"
#include "render/shaders/embedded_shader_keys.h"
#include "render/shaders/glsl_snippets.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/temp_dir.h"

namespace {
// Ties each stage in the key list to its GL shader type; Fragment breaks out of the switch and
// takes the return after it.
GLenum glStage(ShaderStage stage) {
    switch (stage) {
        case ShaderStage::Vertex: return GL_VERTEX_SHADER;
        case ShaderStage::Geometry: return GL_GEOMETRY_SHADER;
        case ShaderStage::Fragment: break;
    }
    return GL_FRAGMENT_SHADER;
}

// Empty when the source compiles, the driver's log otherwise.
std::string compileLog(GLenum stageType, const std::string& source) {
    GLuint stage = glCreateShader(stageType);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint success = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &success);
    char log[1024] = {};
    // The driver's log is fetched only on failure; the zero-filled buffer starts out
    // null-terminated, and the stage object is deleted before returning on both paths.
    if (!success) glGetShaderInfoLog(stage, sizeof log, nullptr, log);
    glDeleteShader(stage);
    return success ? "" : std::string("failed to compile: ") + log;
}
}  // namespace

// Grows by itself: every source present must compile as its stage and name its version.
TEST(EmbeddedShaderSources, EachPresentSourceCompilesAsItsStageUnderItsVersionLine) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    EmbeddedShaderTable table;
    int present = 0;
    for (const EmbeddedShaderKey& entry : embeddedShaderKeys) {
        std::string key(entry.key);
        std::string source = table.get(key);
        if (source.empty()) continue;
        ++present;
        // When the source has no line feed, find gives npos and substr takes the whole text as its
        // first line.
        EXPECT_EQ(source.substr(0, source.find('\n')), entry.firstLine) << key;
        // Empty sources were skipped above, which is what lets back() read a last character here.
        EXPECT_EQ(source.back(), '\n') << key << " must end with a line feed";
        EXPECT_EQ(compileLog(glStage(entry.stage), source), "") << key;
    }
    // At least two keys must hold a source, so the loop cannot pass by skipping every entry.
    EXPECT_GE(present, 2);
}

// Every file of the shader folder reaches the program unchanged but for its snippets, in place,
// under the key of its name.
TEST(EmbeddedShaderSources, FilesAreEmbeddedByteForByteWithTheirSnippets) {
    EmbeddedShaderTable table;
    std::filesystem::path folder = std::filesystem::path(CORVANEL_SOURCE_DIR) / "render" / "shaders";
    int files = 0, withSnippets = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        std::string name = file.path().filename().string();
        std::string extension = file.path().extension().string();
        // Build files, C++ sources and anything directly inside a folder named snippets are not
        // shaders and are left out.
        if (!file.is_regular_file() || name == "CMakeLists.txt" || extension == ".cpp" || extension == ".h" ||
            file.path().parent_path().filename() == "snippets")
            continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The expected text is the file with its include lines replaced from the source tree's
        // snippet folder; a key is found from the file name alone.
        ExpandedSource expanded = expandSnippets(bytes, snippetFolder(CORVANEL_SOURCE_DIR));
        EXPECT_EQ(expanded.error, "") << file.path();
        EXPECT_EQ(table.get(embeddedShaderKey(file.path().string())), expanded.text) << file.path();
        // A file counts as using snippets when expansion changed its bytes; at least one must, or
        // the substitution path would go unchecked.
        if (expanded.text != bytes) ++withSnippets;
        ++files;
    }
    EXPECT_GE(files, 2);
    EXPECT_GE(withSnippets, 1);
}

TEST(GlslSnippets, IncludeLinesTakeTheSnippetsTextAndNothingElse) {
    TempDir dir;
    std::ofstream(dir.path("lights.glsl")) << "struct Light { vec3 colour; };\n";
    std::ofstream(dir.path("unended.glsl")) << "float unit;";
    std::ofstream(dir.path("nested.glsl")) << "#include \"lights.glsl\"\n";
    std::filesystem::create_directory(dir.path("inner"));
    std::ofstream(dir.path("inner/lights.glsl")) << "struct Light { vec3 colour; };\n";
    const struct {
        const char* name;
        std::string source;
        std::string text;  // expected, when no error
        bool error;
    } cases[] = {
        {"include", "#version 450 core\n#include \"lights.glsl\"\nvoid main() {}\n",
         "#version 450 core\nstruct Light { vec3 colour; };\nvoid main() {}\n", false},
        {"indented, last line unended", "  #include \"lights.glsl\"  ", "struct Light { vec3 colour; };\n", false},
        {"snippet without a final line feed", "#include \"unended.glsl\"\nx\n", "float unit;\nx\n", false},
        {"no include", "// #include \"lights.glsl\"\nx", "// #include \"lights.glsl\"\nx", false},
        {"text after the name", "#include \"lights.glsl\" x\n", "#include \"lights.glsl\" x\n", false},
        {"missing", "#include \"absent.glsl\"\n", "", true},
        {"a path, not a name", "#include \"inner/lights.glsl\"\n", "", true},
        {"nested", "#include \"nested.glsl\"\n", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpandedSource expanded = expandSnippets(c.source, dir.path());
        // A case expects failure exactly when the error string is non-empty; the text is compared
        // only for cases that succeed. Commented-out includes and includes with trailing text stay
        // as written, while a name with a folder or a nested include is an error.
        EXPECT_EQ(!expanded.error.empty(), c.error) << expanded.error;
        if (!c.error) {
            EXPECT_EQ(expanded.text, c.text);
        }
    }
}

TEST(EmbeddedShaderSources, SharedVertexSourcesCarryTheSameText) {
    EmbeddedShaderTable table;
    for (auto [first, second] : {std::pair{"screenquad_vtx_glsl_min", "loader_vtx_glsl_min"},
                                 std::pair{"modelload_vtx_glsl_min", "modelload_mic_vs_glsl_min"}}) {
        std::string a = table.get(first), b = table.get(second);
        // A pair with either key absent is skipped, which leaves gaps to be reported by
        // EveryKeyHasItsSource.
        if (a.empty() || b.empty()) continue;
        EXPECT_EQ(a, b) << first << " and " << second;
    }
}

TEST(EmbeddedShaderSources, EveryKeyHasItsSource) {
    EmbeddedShaderTable table;
    std::vector<std::string_view> missing;
    for (const EmbeddedShaderKey& entry : embeddedShaderKeys)
        if (table.get(std::string(entry.key)).empty()) missing.push_back(entry.key);
    // The list size is pinned at 111, so adding or removing a key must update this count.
    EXPECT_EQ(embeddedShaderKeys.size(), 111u);
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}
