/*
 * Expands snippet includes in GLSL source. A line holding only an include of a quoted bare name is
 * replaced by that snippet file's whole text, read from the given folder. includedName recognises
 * such lines, readText loads the file, and every other line is copied through unchanged. The first
 * missing, unreadable, path-like or nested snippet stops the work with an error and the text
 * expanded so far.
 */
#include "render/shaders/glsl_snippets.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace {
const std::string includeStart = "#include \"";

// The snippet name of an include line, or "" for any other line.
std::string includedName(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, includeStart.size(), includeStart) != 0) return "";
    const size_t nameStart = start + includeStart.size();
    const size_t nameEnd = line.find('"', nameStart);
    // Spaces, tabs or a CR may follow the closing quote, and nothing else: `#include "a.glsl" //
    // x` is kept as ordinary text.
    if (nameEnd == std::string::npos || line.find_first_not_of(" \t\r", nameEnd + 1) != std::string::npos) return "";
    return line.substr(nameStart, nameEnd - nameStart);
}

bool readText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The whole file is read as raw bytes; only a stream error, not end of file, counts as a
    // failure.
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}
}  // namespace

std::filesystem::path snippetFolder(const std::filesystem::path& sourceRoot) {
    return sourceRoot / "render" / "shaders" / "snippets";
}

ExpandedSource expandSnippets(const std::string& source, const std::filesystem::path& folder) {
    ExpandedSource expanded;
    std::istringstream lines(source);
    std::string line;
    while (std::getline(lines, line)) {
        // A final line without a line feed gets none in the output either, so the source keeps its
        // own ending.
        const bool lineFeed = !lines.eof();
        const std::string name = includedName(line);
        if (name.empty()) {
            expanded.text += line + (lineFeed ? "\n" : "");
            continue;
        }
        // A bare file name: an include reaches nothing outside the snippet folder.
        std::string snippet;
        if (name.find_first_of("/\\") != std::string::npos || name == "." || name == ".." ||
            !readText(folder / name, snippet)) {
            expanded.error = "no snippet \"" + name + "\" in " + folder.string();
            return expanded;
        }
        // Any occurrence of the include text, even inside another line of the snippet, rejects it,
        // since nested includes are not expanded.
        if (snippet.find(includeStart) != std::string::npos) {
            expanded.error = "snippet \"" + name + "\" includes another";
            return expanded;
        }
        // Ends the snippet with a line feed so the next source line starts on a line of its own.
        if (!snippet.empty() && snippet.back() != '\n') snippet += '\n';
        expanded.text += snippet;
    }
    return expanded;
}
