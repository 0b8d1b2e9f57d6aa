#pragma once
// The stand-in show, part by part: how long each part lasts and the values its tracks take. The
// scene work refines each part's values here.
#include <vector>

// A track moving from `from` to `to` (equal: it holds). It moves between the fractions `start`
// and `end` of the part's rows, holding `from` before and `to` after.
struct TrackMove {
    const char* track;
    float from;
    float to;
    float start = 0.0f;
    float end = 1.0f;
};

struct ScriptedPart {
    const char* name;
    double share;    // relative length in the short test set: the song is divided among the parts by share
    double seconds;  // length in the full-length show: until the part's last timed event has played out
    std::vector<TrackMove> moves;
};

// The value of a track in every part that does not move it; tracks not listed rest at 0.
struct RestingValue {
    const char* track;
    float value;
};

const std::vector<RestingValue>& restingValues();
// The eighteen parts in show order.
const std::vector<ScriptedPart>& standinShow();
