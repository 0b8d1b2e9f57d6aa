#pragma once
// The depth that a mesh part copied into sceneDepthTexture, read back: 1 where nothing was drawn.
#include <GL/glew.h>

#include <vector>

#include "render/render_targets.h"
#include "tests/support/picture.h"

// Bottom row first, like a Picture.
inline std::vector<float> readSceneDepth() {
    std::vector<float> depth(static_cast<std::size_t>(textureSize(sceneDepthTexture, GL_TEXTURE_WIDTH)) *
                             static_cast<std::size_t>(textureSize(sceneDepthTexture, GL_TEXTURE_HEIGHT)));
    glBindTexture(GL_TEXTURE_2D, sceneDepthTexture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    return depth;
}
