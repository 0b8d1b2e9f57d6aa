/*
 * Keeps a process-wide set of shader file paths and prints it, and reads a text file into one
 * string of line-feed-joined lines. registerShaderPaths skips empty paths, and the set drops
 * duplicates. readTextFile splits the file with getline and trims a CR only from lines that ended
 * in LF. It then rebuilds the text through joinLines.
 */
#include "render/shader_files.h"

#include <fstream>
#include <iostream>

std::unordered_set<std::string> shaderPathSet;

void registerShaderPaths(std::string vertexPath, std::string fragmentPath, std::string geometryPath) {
    for (const std::string& path : {vertexPath, fragmentPath, geometryPath})
        if (!path.empty()) shaderPathSet.insert(path);
}

void printShaderPaths() {
    std::cout << "count: " << shaderPathSet.size() << "\n";
    // Paths come out in the unordered set's iteration order, which is unspecified and not the
    // order of registration.
    for (const std::string& path : shaderPathSet) std::cout << path << "\n";
}

void joinLines(const std::vector<std::string>& items, char separator, std::string& result) {
    result.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        result += items[i];
        // No separator follows the last item: {"a", "b"} with '\n' gives "a\nb", and an empty list
        // leaves result empty.
        if (i + 1 < items.size()) result += separator;
    }
}

std::string TextFileReader::readTextFile(std::string path) {
    std::vector<std::string> _items;
    std::ifstream instream(path, std::ios::binary);
    // A file that does not open makes getline fail at once, so after this message the result is
    // "".
    if (!instream.is_open()) std::cout << "\n\n---- File " << path << " NOT FOUND!!!!! ----\n\n";
    std::string line;
    while (std::getline(instream, line)) {
        // Read as text files are on the show's home platform: a CR before the LF is part of the line end.
        bool endedByLineFeed = !instream.eof();
        if (endedByLineFeed && !line.empty() && line.back() == '\r') line.pop_back();
        _items.push_back(line);
    }
    instream.close();
    std::string text;
    joinLines(_items, '\n', text);
    return text;
}
