#pragma once
// The key under which a shader path's built-in source is stored.
#include <string>

// File name of the path with "-" turned into "_" before its last ".", every "." from there on
// turned into "_", and "_min" appended: "./shaders/postprocessors/hud-overlay.fs" gives
// "hud_overlay_fs_min". Folders play no part. A file name without "." has no key: "" comes back.
std::string embeddedShaderKey(std::string path);
