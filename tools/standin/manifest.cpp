/*
 * Parses a tab-separated manifest into rows and maps each row to its path under an output root.
 * readManifest cuts each line with splitTabs, checks the kind, size and names, and stops with an
 * error naming the file and line at the first bad row. isPlainName keeps folders and names to
 * single path components, so standinPath can join them without leaving the root.
 */
#include "manifest.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// getline keeps empty fields between adjacent tabs but adds none after a trailing tab, so
// "a\tb\tc\t" gives three fields and fails the four-field check.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t'))
        fields.push_back(field);
    return fields;
}

// Names become paths: nothing may climb out of the output root.
bool isPlainName(const std::string& s) {
    return !s.empty() && s != "." && s != ".." && s.find('/') == std::string::npos &&
           s.find('\\') == std::string::npos;
}

} // namespace

std::vector<ManifestRow> readManifest(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open manifest " + path.string());
    std::vector<ManifestRow> rows;
    std::string line;
    // lineNo also counts skipped blank and '#' lines, so the number in an error message matches
    // the line in the file.
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto where = path.string() + ":" + std::to_string(lineNo) + ": ";
        const auto fields = splitTabs(line);
        if (fields.size() != 4 || (fields[0] != "texture" && fields[0] != "file"))
            throw std::runtime_error(where + "expected: texture|file <tab> folder <tab> name <tab> size");
        ManifestRow row;
        row.isTexture = fields[0] == "texture";
        // A "-" in the folder column means no folder.
        row.folder = fields[1] == "-" ? "" : fields[1];
        row.name = fields[2];
        const auto& size = fields[3];
        // from_chars accepts no sign or spaces and reports overflow through ec. The end test
        // rejects trailing text such as "12k", and a size of 0 is refused.
        const auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), row.size);
        if (ec != std::errc() || end != size.data() + size.size() || row.size == 0)
            throw std::runtime_error(where + "bad size '" + size + "'");
        // File rows need a folder, while texture rows may have none. standinPath ignores the
        // folder for textures.
        if (!isPlainName(row.name) || (!row.folder.empty() && !isPlainName(row.folder)) ||
            (!row.isTexture && row.folder.empty()))
            throw std::runtime_error(where + "bad folder or name");
        rows.push_back(std::move(row));
    }
    if (rows.empty())
        throw std::runtime_error("manifest " + path.string() + " lists no files");
    return rows;
}

// A texture named "a.png" goes to root/texture/a.png; a file "x.m4a" in folder "snd" goes to
// root/files/snd/x.m4a.
std::filesystem::path standinPath(const std::filesystem::path& root, const ManifestRow& row) {
    if (row.isTexture)
        return root / "texture" / row.name;
    return root / "files" / row.folder / row.name;
}
