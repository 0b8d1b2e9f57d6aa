#pragma once
// Shows whether a pass ran: a program that paints one marker colour stands in for the pass's
// program while the MarkerProgram lives, and the window tells whether the marker reached it.
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "assets/demo_state.h"
#include "render/shader.h"
#include "tests/support/picture.h"
#include "tests/support/temp_dir.h"

inline const glm::vec4 markerColour(1.0f, 0.0f, 0.5f, 1.0f);

// A program built from a fragment source written to a file, as development mode reads sources.
inline std::unique_ptr<Shader> programFromSource(const TempDir& dir, const std::string& vertex,
                                                 const std::string& fragment) {
    usePackedResources = false;
    auto shader = std::make_unique<Shader>(std::string(CORVANEL_SOURCE_DIR) + "/render/shaders/" + vertex,
                                           dir.write("program.fs", fragment), "", true);
    usePackedResources = true;
    return shader;
}

// Puts a program that paints the marker colour in place of one program while it lives.
class MarkerProgram {
public:
    MarkerProgram(Shader** slot, const TempDir& dir)
        : slot_(slot), original_(*slot),
          marker_(programFromSource(dir, "screenquad_vtx.glsl",
                                    "#version 330 core\nout vec4 FragColor;\nvoid main() { FragColor = vec4(1.0, 0.0, 0.5, 1.0); }\n")) {
        *slot_ = marker_.get();
    }
    ~MarkerProgram() { *slot_ = original_; }
    MarkerProgram(const MarkerProgram&) = delete;
    MarkerProgram& operator=(const MarkerProgram&) = delete;

private:
    Shader** slot_;
    Shader* original_;
    std::unique_ptr<Shader> marker_;
};

// Most of the window shows the marker: its pass ran and what followed did not hide it.
inline bool markerReachedWindow(const Picture& window) {
    return window.pixelsUnlike(markerColour, 0.2f) < window.width * window.height / 2;
}
