/*
 * Builds a lookup key from the file name of a path.
 */
#include "render/embedded_shader_key.h"

#include <algorithm>

std::string embeddedShaderKey(std::string path) {
    // With no '/', find_last_of gives npos, and npos + 1 wraps to 0, so the whole path counts as
    // the file name.
    std::string stripped = path.substr(path.find_last_of('/') + 1);
    size_t dot = stripped.find_last_of('.');
    if (dot == std::string::npos) return "";
    std::string filepart = stripped.substr(0, dot);
    std::string ext = stripped.substr(dot);
    std::replace(filepart.begin(), filepart.end(), '-', '_');
    std::replace(ext.begin(), ext.end(), '.', '_');
    return filepart + ext + "_min";
}
