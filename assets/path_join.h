#pragma once
// The one way paths are put together: exactly one "/" between parts, whatever separators the parts
// bring along (a temporary directory may or may not end in one).
#include <initializer_list>
#include <string>
#include <string_view>

std::string joinPath(std::initializer_list<std::string_view> parts);
