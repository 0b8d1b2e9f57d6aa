/*
 * Gives a test a working folder shaped like the development mode's layout. The constructor can
 * copy the repository's shader files into "shaders/" with their snippets expanded, then moves the
 * process into the folder and turns usePackedResources off. The destructor restores both values.
 * The write overloads and addBuiltInShaders then place fixture files at the relative paths scenes
 * read.
 */
#include "tests/support/scratch_working_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "assets/demo_state.h"
#include "render/embedded_shader_key.h"
#include "render/embedded_shader_table.h"
#include "render/shaders/glsl_snippets.h"

namespace {
// Every file below the source folder, links followed, at the same path below the target, with
// the snippets its shaders include in place.
void layOutShaderFiles(const std::filesystem::path& sources, const std::filesystem::path& target) {
    const std::filesystem::path snippets = snippetFolder(CORVANEL_SOURCE_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const ExpandedSource expanded = expandSnippets(source, snippets);
        // A snippet that fails to expand fails the test, but the file is still written.
        EXPECT_EQ(expanded.error, "") << entry.path();
        // Keeps the subfolder layout: sources/particles/part2.vs lands at
        // target/particles/part2.vs.
        const std::filesystem::path file = target / entry.path().lexically_relative(sources);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << expanded.text;
    }
}
}  // namespace

ScratchWorkingFolder::ScratchWorkingFolder(ShaderFiles shaderFiles)
    : previousWorkingFolder(std::filesystem::current_path()), previousUsePackedResources(usePackedResources) {
    // Shaders are laid out before the process moves into the folder.
    if (shaderFiles == ShaderFiles::laidOut)
        layOutShaderFiles(shaderSources(), folder.path() / "shaders");
    std::filesystem::current_path(folder.path());
    usePackedResources = false;
}

// The body runs before the TempDir member is destroyed, so the process has left the folder before
// it is removed.
ScratchWorkingFolder::~ScratchWorkingFolder() {
    usePackedResources = previousUsePackedResources;
    std::filesystem::current_path(previousWorkingFolder);
}

std::filesystem::path ScratchWorkingFolder::shaderSources() {
    return std::filesystem::path(CORVANEL_SOURCE_DIR) / "scenes" / "unused" / "shaders";
}

void ScratchWorkingFolder::addBuiltInShaders(const std::vector<std::string>& paths) const {
    EmbeddedShaderTable table;
    for (const std::string& shaderPath : paths) {
        // A path with no built-in source fails the expectation below, and an empty file is still
        // written there.
        const std::string source = table.get(embeddedShaderKey(shaderPath));
        EXPECT_FALSE(source.empty()) << shaderPath << " has no built-in source";
        write(shaderPath, source);
    }
}

std::string ScratchWorkingFolder::write(const std::string& relativePath, std::string_view bytes) const {
    // lexically_normal drops the "./", so "./textures/plogo.png" becomes
    // <folder>/textures/plogo.png.
    const std::filesystem::path file = (folder.path() / relativePath).lexically_normal();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed write fails the test, but the path is still returned.
    EXPECT_TRUE(out.good()) << file;
    return file.string();
}

std::string ScratchWorkingFolder::write(const std::string& relativePath,
                                        const std::vector<unsigned char>& bytes) const {
    return write(relativePath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
