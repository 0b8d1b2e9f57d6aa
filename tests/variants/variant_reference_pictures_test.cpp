// Every scene class of the unused variants, over its fixture files, at one moment against its
// kept picture: a changed line that moves, recolours, hides or shows what it draws fails here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/render_targets.h"
#include "render/texture_units.h"
#include "sync/sync_tracks.h"
#include "tests/support/kept_scenes.h"
#include "tests/support/output_capture.h"
#include "tests/support/reference_picture.h"
#include "tests/support/scene_harness.h"
#include "tests/support/show_start_state.h"
#include "tests/support/unused_scene_frame.h"
#include "tests/support/unused_scene_rows.h"

namespace {
// Frames half a second apart up to the moment kept: particles and turns have moved by then.
constexpr int frames = 3;
// Not the 45 degrees several classes fix: a class that ought to follow camera:global_fov and
// does not draws at another size.
constexpr float trackFieldOfView = 70.0f;

std::vector<int> rowIndices() {
    std::vector<int> indices(unused_scenes::rows().size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    return indices;
}
}  // namespace

class VariantReferencePictures : public testing::TestWithParam<int> {};

TEST_P(VariantReferencePictures, FramesOverItsFilesLookAsKept) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    const unused_scenes::Row row = unused_scenes::rows()[static_cast<std::size_t>(GetParam())];
    ScratchWorkingFolder scratch;
    scratch.addBuiltInShaders(row.builtInShaders);
    if (row.writeFixtures) row.writeFixtures(scratch);
    BaseDemoScreen* const scene = keptForTheRun().emplace_back(row.make()).get();
    const WindowAtRenderSize atRenderSize;
    SyncValues.global_fov = trackFieldOfView;
    renderTargetOverride = row.target;
    {
        OutputCapture capture;
        scene->init(0);
        for (int frame = 0; frame < frames; ++frame)
            renderUnusedScene(*scene, 2.0f + 0.5f * static_cast<float>(frame), 1.0f + 0.5f * static_cast<float>(frame));
    }
    renderTargetOverride = 0;
    ASSERT_LE(nextTextureName(), static_cast<GLuint>(textureUnitCount())) << "a texture without its unit";
    expectLikeReference(row.target ? show.target(row.target) : atRenderSize.picture(),
                        std::string("variants/") + row.name);
}

INSTANTIATE_TEST_SUITE_P(Classes, VariantReferencePictures, testing::ValuesIn(rowIndices()),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(unused_scenes::rows()[static_cast<std::size_t>(info.param)].name);
                         });
