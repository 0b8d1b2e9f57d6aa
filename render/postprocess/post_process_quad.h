#pragma once
// The full-screen quad that every post-processing pass draws; made full-screen at start-up.
#include "render/screen_quad.h"

extern ScreenQuad postProcessQuad;
