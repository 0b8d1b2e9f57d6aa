#pragma once
// GLSL has no includes: shaders that share declarations or helpers name a snippet on a line of
// its own,
//     #include "mesh_lights.glsl"
// and the build (embed_shaders) and the tests' working folders put the snippet's text in its
// place, so the driver sees one whole source. Snippets live in render/shaders/snippets/ and hold
// no includes themselves.
#include <filesystem>
#include <string>

struct ExpandedSource {
    std::string text;
    std::string error;  // empty on success
};

ExpandedSource expandSnippets(const std::string& source, const std::filesystem::path& snippetFolder);

// Where the repository keeps the snippets.
std::filesystem::path snippetFolder(const std::filesystem::path& sourceRoot);
