#pragma once
// The screen's n x n tiles written into one buffer every frame and drawn with one call: each tile
// drifts from its corner by its own factors and fades out at its own rate. The caller chooses the
// program and its texture; the grid sets "MVP" and "time".
#include <GL/glew.h>
#include <glm/vec3.hpp>

#include <vector>

#include "scenes/unused/tile_grid.h"

class DemoHelper;
class Shader;

// Per vertex 9 floats: the corner's offset from the tile's centre (attribute 0), texture u, v and
// the tile's fade (attribute 1), the tile's number and centre x, y (attribute 2).
class BatchedTileGrid {
public:
    static constexpr int floatsPerVertex = 9;
    static constexpr int verticesPerTile = 6;

    // n x n tiles with random drift and fade factors, and their buffer; needs a GL context. n at
    // or below 0 makes no tile.
    void build(int n);
    // Rewrites every tile for time t and uploads the whole buffer again.
    void update(float t);
    // Appends one tile's six vertices at the write cursor: the square (x, y) to (x + size,
    // y + size) with texture square (u, v) to (u + uvSize, v + uvSize), drifted by a and b.
    // Nothing is written once the buffer's tiles are all written.
    void writeTile(float x, float y, float size, float u, float v, float uvSize, float a, float b, float fade,
                   float number, float t);
    // Updates and draws every tile with the program already in use; nothing without tiles.
    void draw(Shader* shader, float t);

    DemoHelper* demoHelper = nullptr;
    int writeCursor = 0;
    int floatsPerTile = floatsPerVertex * verticesPerTile;
    std::vector<glm::vec3> corners;
    std::vector<GLuint> unusedNames;  // emptied on every update; nothing fills it
    std::vector<float> vertexData;
    std::vector<TileParams> params;
    std::vector<float> ones;  // 1 per tile; nothing reads them
    std::vector<float> spareRandoms;  // a draw in [0.2, 1) per tile; nothing reads them
    GLuint vao = 0;
    GLuint vbo = 0;
    int tileCount = 0;
    int n = 0;
};
