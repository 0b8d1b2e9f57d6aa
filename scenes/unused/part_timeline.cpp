/*
 * The timeline lives in program-wide globals; the singleton object holds no state, so every call
 * reads and writes the same vector and values.
 */
#include "scenes/unused/part_timeline.h"

#include <algorithm>
#include <utility>

std::vector<PartTimelineEntry> partTimeline;
int timelinePartIndex = 0;
float timelinePartStart = 0.0f;

PartTimeline& PartTimeline::instance() {
    static PartTimeline timeline;
    return timeline;
}

void PartTimeline::addPart(float start, float end, int index, std::string name) {
    partTimeline.push_back({start, end, std::move(name), index});
}

void PartTimeline::build() {
    timelinePartIndex = -1;
    addPart(0.0f, 45.0f, 0, "Bacteria");
    addPart(45.0f, 70.0f, 1, "Particles Logo");
    addPart(70.0f, 105.0f, 2, "Laser spheres");
    addPart(105.0f, 165.0f, 3, "Flight");
    addPart(165.0f, 265.5f, 3, "LowPoly");
}

void PartTimeline::update(float t) {
    const auto containsTime = [&t](const PartTimelineEntry& entry) { return entry.start <= t && t < entry.end; };
    const auto found = std::find_if(partTimeline.begin(), partTimeline.end(), containsTime);
    // LowPoly shares index 3 with Flight, so at t = 170 nothing changes and the start stays 105;
    // from 265.5 on no entry matches.
    if (found == partTimeline.end() || found->index == timelinePartIndex) return;
    timelinePartIndex = found->index;
    timelinePartStart = found->start;
}
