#pragma once
// Our own player for keyed sync tracks: a device over the track files "<base>_<encoded name>.track",
// tracks read once when registered, and a track's value at a fractional row. It only reads
// files and opens no connection of any kind.
#include <string>
#include <string_view>

struct sync_device;
struct sync_track;

// Null when the base is null or absolute, or when memory runs out. Touches no file yet.
sync_device* sync_create_device(const char* base);
// The device's track of that name; a new one reads its file at once. Null when memory runs out
// or without a device or name.
const sync_track* sync_get_track(sync_device* device, const char* name);
// 0.0 for a null track or a track without keys.
double sync_track_value(const sync_track* track, double row);
void sync_free_device(sync_device* device);

// Letters, digits, ".", "/" and "_" stay; every other byte becomes "-" and two upper-case hex digits.
// The result is cut off after 259 characters.
std::string encodeSyncName(std::string_view name);
