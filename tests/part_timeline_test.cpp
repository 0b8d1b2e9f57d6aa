/*
 * Tests the PartTimeline singleton. build appends five parts to the global partTimeline without
 * clearing it, so each test clears the list first. update looks up the part holding a time and
 * writes timelinePartIndex and timelinePartStart, leaving both unchanged when no part holds the
 * time.
 */
#include <gtest/gtest.h>

#include "scenes/unused/part_timeline.h"

TEST(PartTimeline, BuildsTheFiveParts) {
    partTimeline.clear();
    PartTimeline::instance().build();
    // instance must return the same object on every call.
    EXPECT_EQ(&PartTimeline::instance(), &PartTimeline::instance());
    // build alone selects no part, leaving the index at -1.
    EXPECT_EQ(timelinePartIndex, -1);
    struct Row {
        float start, end;
        int index;
        const char* name;
    };
    const Row rows[] = {{0, 45, 0, "Bacteria"},
                        {45, 70, 1, "Particles Logo"},
                        {70, 105, 2, "Laser spheres"},
                        {105, 165, 3, "Flight"},
                        {165, 265.5f, 3, "LowPoly"}};
    ASSERT_EQ(partTimeline.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(partTimeline[i].start, rows[i].start);
        EXPECT_EQ(partTimeline[i].end, rows[i].end);
        EXPECT_EQ(partTimeline[i].index, rows[i].index);
        EXPECT_EQ(partTimeline[i].name, rows[i].name);
    }
    // A second build appends another five rows rather than replacing them.
    PartTimeline::instance().build();
    EXPECT_EQ(partTimeline.size(), 2 * std::size(rows));
}

// Steps share the singleton's state, so their order matters. Times at or past 265.5 and below 0
// keep the previous index and start, and 70 then switches to part 2.
TEST(PartTimeline, UpdateTakesThePartHoldingTheTimeWhenItsIndexChanges) {
    partTimeline.clear();
    PartTimeline::instance().build();
    struct Step {
        float t;
        int index;
        float start;
    };
    // In order: each step starts from what the one before left.
    const Step steps[] = {
        {0.0f, 0, 0.0f},     {44.99f, 0, 0.0f},   {45.0f, 1, 45.0f},   {164.0f, 3, 105.0f},
        {166.0f, 3, 105.0f},  // "LowPoly" shares index 3 with "Flight": the start stays
        {265.5f, 3, 105.0f}, {300.0f, 3, 105.0f}, {-1.0f, 3, 105.0f},  // no part holds these
        {70.0f, 2, 70.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.t);
        PartTimeline::instance().update(step.t);
        EXPECT_EQ(timelinePartIndex, step.index);
        EXPECT_EQ(timelinePartStart, step.start);
    }
}
