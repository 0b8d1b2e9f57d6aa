#pragma once
// A working folder for tests of the unused scene variants, laid out as the show's development mode
// expects: the shader files of scenes/unused/shaders/ at "./shaders/<same path>", and Shader
// reading its sources from files (usePackedResources off). While it lives, the process works in
// it; the working folder and usePackedResources return to what they were when it ends, and the
// folder (private, made by mkdtemp) is removed with everything in it.
//
//   ScratchWorkingFolder folder;                                   // after any SceneHarness
//   folder.addBuiltInShaders({"./shaders/screenquad_vtx.glsl"});   // paths the table holds
//   folder.write("./textures/plogo.png", encodePng(...));          // fixtures at scene paths
//   Shader shader("./shaders/particles/part2.vs", ...);            // reads ./shaders/...
//
// Build a SceneHarness before it: the harness's start-up reads the built-in sources.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_dir.h"

class ScratchWorkingFolder {
public:
    enum class ShaderFiles { laidOut, absent };

    explicit ScratchWorkingFolder(ShaderFiles shaderFiles = ShaderFiles::laidOut);
    ~ScratchWorkingFolder();
    ScratchWorkingFolder(const ScratchWorkingFolder&) = delete;
    ScratchWorkingFolder& operator=(const ScratchWorkingFolder&) = delete;

    // Writes, at each path, the built-in source the show's table holds under that path's key, for
    // scenes that name a built-in shader while reading files. A path without one fails the test.
    void addBuiltInShaders(const std::vector<std::string>& paths) const;
    // Writes the bytes at the path relative to the folder (such as "./textures/plogo.png"),
    // making its folders; returns the file's absolute path.
    std::string write(const std::string& relativePath, std::string_view bytes) const;
    std::string write(const std::string& relativePath, const std::vector<unsigned char>& bytes) const;

    const std::filesystem::path& path() const { return folder.path(); }
    // Where the repository keeps the shader files that are laid out.
    static std::filesystem::path shaderSources();

private:
    TempDir folder;
    std::filesystem::path previousWorkingFolder;
    bool previousUsePackedResources;
};
