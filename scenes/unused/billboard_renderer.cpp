/*
 * Builds the billboard program from vertex, geometry and fragment files; nothing here draws with
 * it.
 */
#include "scenes/unused/billboard_renderer.h"

#include "render/shader.h"

void BillboardRenderer::init() {
    billboardShader = new Shader("./shaders/particles/billboard.vs", "./shaders/particles/billboard.fs",
                                 "./shaders/particles/billboard.gs", true);
}
