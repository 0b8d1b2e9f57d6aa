#pragma once
// Records the post-processing calls of the frames drawn while it lives and writes them as a line
// that reads like a part's chain, such as "22, 8L, 4, 20, 0, 21@0.5, final":
// - an effect is its code, with "@" and the render parameter its program reads when that is not
//   0; the bloom adds "L" when its lens dirt is the lens-dirt image (asset 37), nothing when it
//   is the one the frame found (a texture that no scene sets), and " dirt " and the texture
//   otherwise;
// - a pass is its name and texture ("a35" asset 35, "rt18" render target 18, "none" for 0), with
//   "@" and its mix or weight when that is not 0: "overlay a35", "blend a16@0.5",
//   "crossfade rt18@0.25", "hud a62@0.25";
// - "final" is the final output to the window, called directly or as code 5.
// The frames it records are drawn at a small render and window size: the calls do not depend on
// the size, their cost does, and the pictures are not looked at.
#include <GL/glew.h>

#include <string>
#include <vector>

#include "render/postprocess/post_step_record.h"

class PostStepRecording {
public:
    PostStepRecording();
    ~PostStepRecording();
    PostStepRecording(const PostStepRecording&) = delete;
    PostStepRecording& operator=(const PostStepRecording&) = delete;

    // Empties the record and gives the next frame the lens dirt that no scene sets.
    void clear();
    std::string chain() const;

private:
    std::vector<PostStep> steps_;
    GLuint lensDirtBefore_;
    int renderWidth_, renderHeight_, windowWidth_, windowHeight_;
};
