#pragma once
// The show's parts drawn one frame at a time without the main loop: the program's own start-up at
// the low resolution in a hidden window, over the stand-in pack unpacked into a private folder,
// with the music open so that the spectrum and waveform are real. Tracks are set by writing
// SyncValues; each frame goes through the frame driver, pre-renders included.
//
// Most tests share one started show per process (SceneHarness::shared()), set back before each
// test to what its start left; a test of the start itself constructs a SceneHarness of its own.
#include <GL/glew.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/gl_test_context.h"
#include "tests/support/picture.h"

class ShowStartState;

class SceneHarness {
public:
    static constexpr int windowWidth = 1280;
    static constexpr int windowHeight = 720;

    // What a start loads: the whole show, or the engine alone (no models, no parts), which leaves
    // the unused variants' tests the texture units that the parts' textures would take.
    enum class Start { show, engine };

    // The start this process's tests share: made on first use, then, before each test, set back
    // to what it left (tests/support/show_start_state.h), its TMPDIR too. Another GL context or
    // harness ends it, and so does a test that leaves too few texture units; the next use starts
    // anew.
    static SceneHarness& shared(Start what = Start::show);

    // A start for one test alone; it ends the shared one first. Draws from randomDouble follow
    // the seed, so loading and frames repeat from run to run.
    explicit SceneHarness(unsigned int randomSeed = 1, Start what = Start::show);
    ~SceneHarness();
    SceneHarness(const SceneHarness&) = delete;
    SceneHarness& operator=(const SceneHarness&) = delete;

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Every track at 0, as in a show whose track files hold no keys.
    void clearTracks();
    // One frame of the part at that music time and part time, as the main loop draws it.
    void renderPart(int part, float musicSeconds, float partSeconds);
    // Every track as the 20-second stand-in show keys it at that fraction of the part's rows (0 its
    // first row, 1 its last), read from its track files by the sync player. Returns the music time.
    float useStandinShowTracks(int part, double fraction);
    // One frame of the stand-in show at that fraction of the part.
    void renderStandinShow(int part, double fraction);
    // How many sync rows the stand-in show gives the part.
    static int standinShowRows(int part);

    Picture target(int index) const;
    Picture window() const;
    // The GL errors raised since the last call (GL_NO_ERROR never appears).
    std::vector<GLenum> glErrors() const;
    // Writes the picture to <build>/screenshots/<folder>/<name>.png and returns that path.
    std::string screenshot(const Picture& picture, const std::string& folder, const std::string& name) const;

private:
    std::filesystem::path privateFolder_;
    std::unique_ptr<GlTestContext> gl_;
    std::unique_ptr<ShowStartState> start_;
    Start started_;
    unsigned int randomSeed_;
    std::string error_;
};
