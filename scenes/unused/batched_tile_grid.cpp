/*
 * build creates random factors for each tile and a zeroed vertex array. Each draw calls update,
 * which resets the write cursor and walks the tiles row by row. writeTile appends six vertices for
 * each tile, and the whole array is then uploaded again. The cursor ties writeTile to update: only
 * update resets it, so writeTile called on its own after an update appends nothing, because the
 * array is already full.
 */
#include "scenes/unused/batched_tile_grid.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "render/demo_helper.h"
#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/unused/float_vertex_arrays.h"

namespace {
constexpr double pi = 3.14159265358979323846;
// Drift scale, applied twice in writeTile: an offset grows as a × 0.1125² × t.
constexpr float drift = 0.1125f;
}  // namespace

void BatchedTileGrid::build(int tilesPerSide) {
    // The tile size is 2 / n: no grid without tiles.
    if (tilesPerSide <= 0) return;
    demoHelper = helperInstance();
    // params, ones and spareRandoms are appended to, never cleared, so each grid is built once.
    tileCount = tilesPerSide * tilesPerSide;
    n = tilesPerSide;
    floatsPerTile = floatsPerVertex * verticesPerTile;
    vertexData.assign(static_cast<std::size_t>(tileCount) * floatsPerTile, 0.0f);
    corners.assign(verticesPerTile, glm::vec3(1.0f));
    // Centres the column and row offsets: with n = 4, middle is 2, and the offsets run from -2 to
    // 1.
    const double middle = n / 2.0;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            TileParams& p = params.emplace_back();
            // update reads p[2] and p[3] as the column and row offsets, p[4] and p[5] as the drift
            // factors in [0.05, 0.35), and p[6] as the fade rate.
            p = {0.0, 0.0, column - middle, row - middle, randomDouble(0.05, 0.35), randomDouble(0.05, 0.35),
                 randomDouble(0.05, 0.35), 1.0};
            ones.push_back(1.0f);
            spareRandoms.push_back(static_cast<float>(randomDouble(0.2, 1.0)));
        }
    }
    // Three attributes of three floats each, matching the nine floats written for each vertex.
    const FloatVertexArray names = uploadFloatVertices(vertexData, {3, 3, 3});
    vao = names.vao;
    vbo = names.vbo;
}

void BatchedTileGrid::update(float t) {
    if (tileCount == 0) return;  // nothing built
    unusedNames.clear();
    writeCursor = 0;
    // With n = 4, a tile is 0.5 wide in screen units and 0.25 in texture units, and the left edges
    // run -1, -0.5, 0, 0.5.
    const float step = 2.0f / static_cast<float>(n), uvStep = 1.0f / static_cast<float>(n);
    float y = -1.0f, v = 0.0f;
    int i = 0;
    for (int row = 0; row < n; ++row) {
        float x = -1.0f, u = 0.0f;
        for (int column = 0; column < n; ++column, ++i) {
            const TileParams& p = params[i];
            // Fades linearly and is held at 0: with p[6] = 0.2 and t = 10, fade is 1 - 0.75 =
            // 0.25, and it reaches 0 at t ≈ 13.3.
            const auto fade = std::max(static_cast<float>(1.0 - t * 0.375 * p[6]), 0.0f);
            // Tiles farther from the middle drift faster; middle-row or middle-column offsets of 0
            // give no drift on that axis.
            const auto a = static_cast<float>(t * p[2] * p[4]);
            const auto b = static_cast<float>(t * p[3] * p[5]);
            writeTile(x, y, step, u, v, uvStep, a, b, fade, static_cast<float>(i), t);
            x += step;
            u += uvStep;
        }
        y += step;
        v += uvStep;
    }
    // The whole array goes up again on every call, even when only t has changed.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData.size() * sizeof(float)), vertexData.data(),
                 GL_STATIC_DRAW);
}

void BatchedTileGrid::writeTile(float x, float y, float size, float u, float v, float uvSize, float a, float b,
                                float fade, float number, float t) {
    // Only as many tiles as the buffer holds.
    if (writeCursor + floatsPerTile > static_cast<int>(vertexData.size())) return;
    const float h = size / 2.0f;
    // Two triangles around the origin, half a tile on each side; the tile's position travels
    // separately as centre x, y.
    corners = {{-h, h, 0.0f}, {-h, -h, 0.0f}, {h, -h, 0.0f}, {-h, h, 0.0f}, {h, -h, 0.0f}, {h, h, 0.0f}};
    const float g = a * drift * (t * drift);
    // The cosine term moves all tiles together: at t = 0 it lowers them by 1, and at t ≈ 16.7 it
    // raises them by 1.
    const float k = b * drift * (t * drift) - static_cast<float>(std::cos(0.06 * t * pi));
    const float centreX = x + g, centreY = y + k;
    const float uRight = u + uvSize, vTop = v + uvSize;
    const float texture[verticesPerTile][2] = {{u, vTop}, {u, v}, {uRight, v}, {u, vTop}, {uRight, v}, {uRight, vTop}};
    float* out = vertexData.data() + writeCursor;
    for (int j = 0; j < verticesPerTile; ++j) {
        const float vertex[floatsPerVertex] = {corners[j].x, corners[j].y, corners[j].z, texture[j][0], texture[j][1],
                                               fade,         number,       centreX,      centreY};
        out = std::copy(std::begin(vertex), std::end(vertex), out);
    }
    writeCursor += floatsPerTile;
}

void BatchedTileGrid::draw(Shader* shader, float t) {
    if (tileCount == 0) return;  // nothing built
    const glm::mat4 projection =
        glm::perspective(glm::radians(45.0f),
                         static_cast<float>(RenderParams.windowWidth) / static_cast<float>(RenderParams.windowHeight),
                         1.0f, 100.0f);
    // The grid two units in front of the eye, raised by about half a unit.
    const glm::mat4 mvp = projection * glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.491f, -1.965f));
    glBindVertexArray(vao);
    update(t);
    // These uniforms go to the program already in use, so the caller must bind it before draw.
    shader->setMat4("MVP", mvp);
    shader->setFloat("time", t);
    // Six vertices per tile: a 4 × 4 grid draws 96 vertices in one call.
    glDrawArrays(GL_TRIANGLES, 0, tileCount * verticesPerTile);
    glBindVertexArray(0);
}
