#pragma once
// Which part plays and how far into it: both come from the sync tracks every frame.
#include "sync/sync_tracks.h"

constexpr int partCount = 18;

// The part index of track "time:active_part"; may lie outside 0..partCount-1.
extern int activePart;
// Seconds into the part, from track "time:current_part_time".
extern float partTime;

inline int activePartFrom(const SyncValueRecord& values) { return values.active_part; }
inline float partTimeFrom(const SyncValueRecord& values) { return static_cast<float>(values.current_part_time); }

// The part that draws: a part index outside 0..partCount-1 counts as part 0.
inline int partIndex(int part) { return part >= 0 && part < partCount ? part : 0; }
