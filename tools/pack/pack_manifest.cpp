/*
 * Reads the tab-separated manifest line by line, skipping blank lines and lines that start with #.
 * checkRow checks each row: its table, a folder of "-" for textures, and folder and name as single
 * plain path components. Texture rows must come before every file row, and the size must be a
 * whole decimal number. readManifest also rejects a repeated folder and name pair and a running
 * total above 32 bits, because layoutOf hands out 32-bit offsets. Any problem clears the rows and
 * sets an error naming the path and line; layoutOf turns accepted rows into offsets in file order.
 */
#include "tools/pack/pack_manifest.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <utility>

namespace {
std::vector<std::string> splitColumns(const std::string& line) {
    std::vector<std::string> columns;
    std::istringstream stream(line);
    // Consecutive tabs give empty columns, but a single trailing tab adds none.
    for (std::string column; std::getline(stream, column, '\t');) columns.push_back(column);
    return columns;
}

// A folder or file name that stays inside the extraction folder.
bool isPlainComponent(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name) {
        // Rejects control characters, both slashes and the quote, so a name cannot add a folder
        // level; "." and ".." are refused above.
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == '"') return false;
    }
    return true;
}

// The reason a row cannot be used, or "" when it is fine.
std::string checkRow(const std::vector<std::string>& columns, ManifestRow& row, bool filesBegun) {
    if (columns.size() != 4) return "expected 4 tab-separated columns, found " + std::to_string(columns.size());
    const std::string& table = columns[0];
    const std::string& folder = columns[1];
    if (table != "texture" && table != "file") return "unknown table \"" + table + "\"";
    row.isTexture = table == "texture";
    if (row.isTexture && folder != "-") return "texture rows have no folder (\"-\")";
    if (row.isTexture && filesBegun) return "texture row after the first file row";
    if (!row.isTexture && folder == "-") return "file rows need a folder";
    if (!row.isTexture && !isPlainComponent(folder)) return "bad folder \"" + folder + "\"";
    row.dir = row.isTexture ? "" : folder;
    row.name = columns[2];
    if (!isPlainComponent(row.name)) return "bad name \"" + row.name + "\"";
    const std::string& size = columns[3];
    // from_chars takes only digits here, with no sign or space; the end check rejects "12kb", and
    // a value too large for the size field fails as out of range.
    auto [end, status] = std::from_chars(size.data(), size.data() + size.size(), row.size);
    if (status != std::errc() || end != size.data() + size.size()) return "bad size \"" + size + "\"";
    return "";
}
}  // namespace

Manifest readManifest(const std::filesystem::path& path) {
    Manifest manifest;
    std::ifstream in(path);
    if (!in) {
        manifest.error = "cannot open " + path.string();
        return manifest;
    }
    std::set<std::pair<std::string, std::string>> seen;
    std::uint64_t total = 0;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        ManifestRow row{};
        // Files have begun once the last accepted row is a file row.
        bool filesBegun = !manifest.rows.empty() && !manifest.rows.back().isTexture;
        std::string problem = checkRow(splitColumns(line), row, filesBegun);
        // Keys are folder and name, so one name may appear in two folders; textures all have
        // folder "", so two textures with the same name collide.
        if (problem.empty() && !seen.emplace(row.dir, row.name).second) problem = "\"" + row.name + "\" listed twice";
        total += row.size;
        // The total is 64-bit, so the sum cannot wrap before the test; two 3 GiB rows give 6 GiB
        // and are refused.
        if (problem.empty() && total > std::numeric_limits<std::uint32_t>::max()) problem = "pack exceeds 4 GiB";
        if (!problem.empty()) {
            manifest.error = path.string() + ":" + std::to_string(lineNumber) + ": " + problem;
            manifest.rows.clear();
            return manifest;
        }
        manifest.rows.push_back(std::move(row));
    }
    // Tells a read failure from a normal end of file; the rows read so far are kept alongside the
    // error.
    if (in.bad()) manifest.error = "cannot read " + path.string();
    return manifest;
}

PackLayout layoutOf(const std::vector<ManifestRow>& rows) {
    PackLayout layout;
    // One offset runs through both lists; textures 100 and 50 bytes long get 0 and 100, and the
    // first file gets 150.
    std::uint32_t offset = 0;
    for (const ManifestRow& row : rows) {
        (row.isTexture ? layout.textures : layout.files).push_back({offset, row.size, row.dir, row.name});
        offset += row.size;
    }
    return layout;
}
