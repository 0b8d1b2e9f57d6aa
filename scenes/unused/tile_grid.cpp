/*
 * Builds a grid of small textured quads and draws each with a transform that spins and drifts over
 * time. build appends one TileQuad and one TileParams entry per tile in the same order, so draw
 * reads params[d] beside tiles[d].
 */
#include "scenes/unused/tile_grid.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdint>
#include <random>

#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/unused/float_vertex_arrays.h"

float waveHeight(float x, float y, float phase) {
    constexpr float twoPi = 2.0f * 3.141526f;
    // At phase 0 the height is about 0.1 at (0.25, 0.25) and about 0 along whole-number x or y.
    return std::sin(phase + x * twoPi) * std::sin(phase + y * twoPi) * 0.1f;
}

double fixedRandom(double lo, double hi) {
    // A uniform double from a 32-bit engine takes two outputs, the second the high half. Written
    // out, so the value does not depend on the library's distribution.
    std::mt19937 engine;
    const double low = static_cast<double>(engine());
    const double high = static_cast<double>(engine());
    double unit = (low + high * 4294967296.0) / 18446744073709551616.0;
    // The double sum can round up to exactly 1.0, for example when both outputs are 4294967295;
    // clamping to the largest double below 1 keeps the result under hi.
    if (unit >= 1.0) unit = std::nextafter(1.0, 0.0);
    return lo + unit * (hi - lo);
}

void TileQuad::init(float x, float y, float size, float u, float v, float uvSize, float phase) {
    const float xRight = x + size, yTop = y + size;
    const float uRight = u + uvSize, vTop = v + uvSize;
    // The whole tile sits at one height, the wave at its (x, y) corner, so each tile stays flat.
    const float z = waveHeight(x, y, phase);
    const float vertices[] = {
        x,      yTop, z, u,      vTop,
        x,      y,    z, u,      v,
        xRight, y,    z, uRight, v,
        x,      yTop, z, u,      vTop,
        xRight, y,    z, uRight, v,
        xRight, yTop, z, uRight, vTop,
    };
    const FloatVertexArray names = uploadFloatVertices(vertices, {3, 2});
    vao = names.vao;
    vbo = names.vbo;
}

void TileGrid::build(int n) {
    // The tile size is 2 / n: no grid without tiles.
    if (n <= 0) return;
    tileCount = n * n;
    const float step = 2.0f / static_cast<float>(n), uvStep = 1.0f / static_cast<float>(n);
    // Measuring from n / 2 centres the offsets: n = 4 gives columns -2, -1, 0 and 1.
    const double middle = n / 2.0;
    float y = -1.0f, v = 0.0f;
    for (int row = 0; row < n; ++row) {
        float x = -1.0f, u = 0.0f;
        for (int column = 0; column < n; ++column) {
            TileQuad& tile = tiles.emplace_back();
            tile.init(x, y, step, u, v, uvStep, 0.0f);
            x += step;
            u += uvStep;
            // fixedRandom returns the same value every call, so every tile gets the same entry 4.
            params.push_back({0.0, 0.0, column - middle, row - middle, fixedRandom(0.05, 0.35), 0.0, 0.0, 0.0});
        }
        y += step;
        v += uvStep;
    }
}

void TileGrid::draw(Shader* shader, float t) {
    const glm::mat4 projection =
        glm::perspective(glm::radians(45.0f),
                         static_cast<float>(RenderParams.windowWidth) / static_cast<float>(RenderParams.windowHeight),
                         1.0f, 100.0f);
    glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, -4.0f));
    model = glm::rotate(model, glm::radians(2.5f * t), glm::vec3(0.0f, 0.0f, 1.0f));
    // Integer halving: n = 3 gives 9 tiles and half 4, so tile 0 turns by -4 times its entry 4
    // plus the time term.
    const int half = tileCount / 2;
    for (std::size_t d = 0; d < tiles.size(); ++d) {
        const TileParams& p = params[d];
        const auto angle = static_cast<float>(t * 0.000125 + (static_cast<double>(d) - half) * p[4]);
        // Never reset between tiles: each tile also turns by every earlier tile's angle.
        model = glm::rotate(model, glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
        model = glm::rotate(model, glm::radians(angle), glm::vec3(0.0f, 1.0f, 0.0f));
        model = glm::rotate(model, glm::radians(angle), glm::vec3(1.0f, 0.0f, 0.0f));
        glBindVertexArray(tiles[d].vao);
        shader->setMat4("MVP", projection * model);
        shader->setFloat("time", t);
        // Grows with t squared: at t = 2 a tile two columns left of the middle shifts by 2 * (-2 /
        // 40) * 2 = -0.2 in x.
        shader->setVec2("offsetter", static_cast<float>(t * (p[2] / 40.0) * t),
                        static_cast<float>(t * (p[3] / 40.0) * t));
        glDrawArrays(GL_TRIANGLES, 0, TileQuad::vertexCount);
    }
    glBindVertexArray(0);
}
