// When in a frame the spectrum and waveform textures take the frame's audio: after the
// pre-renders, which still see the last frame's, and before the active part draws.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "audio/music.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "runtime/frame_driver.h"
#include "runtime/scene_list.h"
#include "sync/part_selection.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/output_capture.h"

namespace {

// What a part's render finds in the first texel of both audio textures.
struct AudioSeen {
    int part;
    float spectrum;
    float waveform;
};

float firstTexel(GLuint texture) {
    std::array<float, audioTextureWidth> values{};
    glGetTextureImage(texture, 0, GL_RED, GL_FLOAT, sizeof values, values.data());
    return values[0];
}

class AudioReadingScene : public BaseDemoScreen {
public:
    AudioReadingScene(int part, std::vector<AudioSeen>& seen) : part(part), seen(seen) {}
    void render(std::vector<GLuint>, std::vector<GLuint> rtTextures, std::vector<GLuint>) override {
        seen.push_back(
            {part, firstTexel(rtTextures[spectrumTextureIndex]), firstTexel(rtTextures[waveformTextureIndex])});
    }
    int part;
    std::vector<AudioSeen>& seen;
};

}  // namespace

TEST(FrameAudioTextures, AreUploadedAfterThePreRendersAndBeforeTheRender) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    RenderParams.renderWidth = RenderParams.renderHeight = 16;
    createRenderTargets(16, 16);
    std::vector<AudioSeen> seen;
    std::array<std::unique_ptr<AudioReadingScene>, partCount> scenes;
    for (int i = 0; i < partCount; ++i) {
        scenes[i] = std::make_unique<AudioReadingScene>(i, seen);
        demoParts.push_back(scenes[i].get());
    }
    // Last frame's audio in the textures. Without music this frame's analysis reads silence: a
    // spectrum of 0 and a waveform of 0.5.
    std::array<float, audioTextureWidth> last;
    last.fill(7.0f);
    uploadAudioTextures(last, last);
    activePart = 0;
    SyncValues.crossfade = 0.5f;

    OutputCapture quiet;
    renderFrame();
    quiet.stop();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].part, 1) << "part 0 cross-fades with part 1, drawn first";
    EXPECT_EQ(seen[0].spectrum, 7.0f);
    EXPECT_EQ(seen[0].waveform, 7.0f);
    EXPECT_EQ(seen[1].part, 0);
    EXPECT_EQ(seen[1].spectrum, 0.0f);
    EXPECT_EQ(seen[1].waveform, 0.5f);
    demoParts.clear();
}
