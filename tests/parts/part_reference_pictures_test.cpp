// Every part at three moments of the stand-in show against its kept pictures: a changed line that
// moves, recolours, hides or shows what a part draws fails here even where no other test looks.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "tests/support/reference_picture.h"
#include "tests/support/scene_harness.h"

namespace {
constexpr double moments[] = {0.1, 0.5, 0.9};
constexpr int partCount = 18;
// The stand-in show gives part 17 less than a second, all of it plain blue: its moments are the
// digits, the screen switching off and the dots, under the stand-in tracks of its middle.
constexpr int closingPart = 17;
constexpr float closingPartSeconds[] = {3.0f, 7.4f, 10.0f};

std::string pictureName(int part, int moment) {
    const int percent = static_cast<int>(moments[moment] * 100.0 + 0.5);
    return "parts/part" + std::string(part < 10 ? "0" : "") + std::to_string(part) + "_at_" + std::to_string(percent);
}
}  // namespace

class PartReferencePictures : public testing::TestWithParam<int> {};

TEST_P(PartReferencePictures, StandinShowMomentsLookAsKept) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    const int part = GetParam();
    const WindowAtRenderSize atRenderSize;
    for (int moment = 0; moment < static_cast<int>(std::size(moments)); ++moment) {
        SCOPED_TRACE(testing::Message() << "part " << part << " at " << moments[moment]);
        if (part == closingPart) {
            const float musicSeconds = show.useStandinShowTracks(part, 0.5);
            const float partSeconds = closingPartSeconds[moment];
            show.renderPart(part, musicSeconds + partSeconds, partSeconds);
        } else {
            show.renderStandinShow(part, moments[moment]);
        }
        expectLikeReference(atRenderSize.picture(), pictureName(part, moment));
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, PartReferencePictures, testing::Range(0, partCount));
