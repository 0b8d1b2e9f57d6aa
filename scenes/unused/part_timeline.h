#pragma once
// A fixed timeline of five named parts as half-open intervals of seconds, and a lookup that
// records when the part containing the time changes. The show takes its parts from the tracks
// instead; nothing in it builds or reads this timeline.
#include <string>
#include <vector>

struct PartTimelineEntry {
    float start = 0.0f;  // seconds, inclusive
    float end = 0.0f;  // seconds, exclusive
    std::string name;
    int index = 0;  // the part's number; two entries may share one
};

// Program-wide, in insertion order; empty until PartTimeline::build.
extern std::vector<PartTimelineEntry> partTimeline;
// The index and start of the part found last; build sets the index to -1.
extern int timelinePartIndex;
extern float timelinePartStart;

class PartTimeline {
public:
    // The one process-wide object, made on the first call.
    static PartTimeline& instance();

    void addPart(float start, float end, int index, std::string name);
    // Resets the index found last and appends the five parts; a second call appends them again.
    void build();
    // Finds the first entry holding t; when its index differs from the one found last, takes its
    // index and start. A time no entry holds changes nothing.
    void update(float t);
};
