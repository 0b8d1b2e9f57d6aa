// Every part at three moments of the stand-in show against its kept pictures: a changed line that
// moves, recolours, hides or shows what a part draws fails here even where no other test looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "sync/sync_tracks.h"
#include "sync/track_keys.h"
#include "tests/support/reference_picture.h"
#include "tests/support/scene_harness.h"
#include "tools/tracks/standin_tracks.h"

namespace {
constexpr int momentCount = 3;
constexpr double fractions[momentCount] = {0.1, 0.5, 0.9};
constexpr int partCount = 18;

// The full-length stand-in show's value of the track at that part time.
float fullLengthValue(const std::string& track, int part, float partSeconds) {
    const std::vector<PartRows> rows = layOutFullLength(standinShow());
    const double row = rows[static_cast<std::size_t>(part)].first + partSeconds * rowsPerSecond;
    return static_cast<float>(trackValueAt(standinKeys(track, standinShow(), rows), row));
}

// The stand-in show gives these parts less than a second, too little to reach what their programs
// time: their moments are part times, under the stand-in tracks of the part's middle changed by
// `tracks` where those would hide what the moments are chosen to show.
struct ChosenPartTimes {
    int part;
    float seconds[momentCount];
    void (*tracks)();
};
const ChosenPartTimes chosenPartTimes[] = {
    // The turning cube, the four spheres and the metaballs; the test picture alone until 1.41 s.
    // The spheres stand 8 - pl2_pos_x from the centre: at the middle's 3 beyond the picture's
    // edges, at the full-length show's value at 8 s (about 5.8) inside them.
    {6, {3.0f, 8.0f, 12.0f}, [] { SyncValues.pl2_pos_x = fullLengthValue("light:pl2_pos_x", 6, 8.0f); }},
    // The digits, the screen switching off and the dots; plain blue until then.
    {17, {3.0f, 7.4f, 10.0f}, [] {}},
};

const ChosenPartTimes* chosenTimesOf(int part) {
    const auto* found = std::find_if(std::begin(chosenPartTimes), std::end(chosenPartTimes),
                                     [part](const ChosenPartTimes& chosen) { return chosen.part == part; });
    return found == std::end(chosenPartTimes) ? nullptr : found;
}

// "parts/part07_at_50" at half the part's rows, "parts/part17_at_7.4s" at 7.4 s of part time.
std::string pictureName(int part, int moment) {
    std::ostringstream name;
    name << "parts/part" << (part < 10 ? "0" : "") << part << "_at_";
    if (const ChosenPartTimes* chosen = chosenTimesOf(part))
        name << chosen->seconds[moment] << "s";
    else
        name << static_cast<int>(fractions[moment] * 100.0 + 0.5);
    return name.str();
}
}  // namespace

class PartReferencePictures : public testing::TestWithParam<int> {};

TEST_P(PartReferencePictures, StandinShowMomentsLookAsKept) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    const int part = GetParam();
    const WindowAtRenderSize atRenderSize;
    for (int moment = 0; moment < momentCount; ++moment) {
        SCOPED_TRACE(pictureName(part, moment));
        if (const ChosenPartTimes* chosen = chosenTimesOf(part)) {
            const float musicSeconds = show.useStandinShowTracks(part, 0.5);
            chosen->tracks();
            const float partSeconds = chosen->seconds[moment];
            show.renderPart(part, musicSeconds + partSeconds, partSeconds);
        } else {
            show.renderStandinShow(part, fractions[moment]);
        }
        expectLikeReference(atRenderSize.picture(), pictureName(part, moment));
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, PartReferencePictures, testing::Range(0, partCount));
