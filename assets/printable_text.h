#pragma once
// Text quoted from a file, made safe for a terminal before it is printed.
#include <string>
#include <string_view>

// Control characters, DEL and the backslash itself written as "\xNN", so that bytes from a file
// can neither steer the terminal nor pass for a line of their own.
std::string printable(std::string_view text);
