#pragma once
// The built-in GLSL sources by key (see embeddedShaderKey). Every Shader built from the built-in
// sources makes a fresh table and drops it once it has its stages' text.
#include <map>
#include <string>

class EmbeddedShaderTable {
public:
    EmbeddedShaderTable();
    ~EmbeddedShaderTable();

    // The source stored under the key; "" when the table has none.
    std::string get(std::string key) const;

private:
    std::map<std::string, std::string> sources;
};
