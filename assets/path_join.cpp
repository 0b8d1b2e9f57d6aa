/*
 * Joins the parts with exactly one slash between them and skips any part that ends up empty.
 */
#include "assets/path_join.h"

std::string joinPath(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (std::string_view part : parts) {
        // Only the first part keeps its leading slashes, so a root stays: {"/", "a"} gives "/a".
        if (!path.empty()) {
            while (!part.empty() && part.front() == '/') part.remove_prefix(1);
        }
        while (part.size() > 1 && part.back() == '/') part.remove_suffix(1);
        if (part.empty()) continue;
        if (!path.empty() && path.back() != '/') path += '/';
        path += part;
    }
    return path;
}
