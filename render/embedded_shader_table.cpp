/*
 * Copies every built-in shader source into a map once, then answers lookups by key.
 */
#include "render/embedded_shader_table.h"

#include "render/shaders/embedded_shader_sources.h"

EmbeddedShaderTable::EmbeddedShaderTable() {
    // emplace keeps the first source under a repeated key. The explicit size copies the bytes
    // exactly, with no terminator needed.
    for (const EmbeddedShaderSource& source : embeddedShaderSources())
        sources.emplace(source.key, std::string(reinterpret_cast<const char*>(source.bytes), source.size));
}

EmbeddedShaderTable::~EmbeddedShaderTable() = default;

std::string EmbeddedShaderTable::get(std::string key) const {
    auto found = sources.find(key);
    return found == sources.end() ? std::string() : found->second;
}
