#pragma once
// The stand-in show, part by part: how long each part lasts and the values its tracks take. The
// scene work refines each part's values here.
#include <vector>

// How a move's start and end are given: as fractions of the part's rows, or, for a move that
// follows the part's own clock, as seconds of part time.
enum class MoveTiming { PartFraction, PartSeconds };

// A track moving from `from` to `to` (equal: it holds; start equal to end: it jumps). It moves
// between `start` and `end`, holding `from` before and `to` after. A part may move a track more
// than once, the moves in time order; a move in part seconds that the part does not last to is
// left out.
struct TrackMove {
    const char* track;
    float from;
    float to;
    float start = 0.0f;
    float end = 1.0f;
    MoveTiming timing = MoveTiming::PartFraction;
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
