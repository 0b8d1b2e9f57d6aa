/*
 * Defines the single quad object shared by all post-processing passes.
 */
#include "render/postprocess/post_process_quad.h"

ScreenQuad postProcessQuad;
