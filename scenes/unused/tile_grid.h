#pragma once
// A screen cut into n x n textured tiles that fly apart: one small vertex array per tile, each
// tile drawn with its own transform and offset. The caller chooses the program and its texture;
// the grid sets "MVP", "time" and "offsetter".
#include <GL/glew.h>

#include <array>
#include <vector>

class Shader;

// Per tile: 0, 1 unused; 2, 3 column and row from the grid's middle; 4 to 6 spin and drift
// factors; 7 a start fade. Which of them a grid fills is up to the scene that uses it.
using TileParams = std::array<double, 8>;

// The tiles' wave: sin(phase + 2 pi x) sin(phase + 2 pi y) / 10, with pi written 3.141526.
float waveHeight(float x, float y, float phase);

// The first draw in [lo, hi) of a Mersenne twister at its default seed: the same value on every
// call for the same range.
double fixedRandom(double lo, double hi);

// One tile's two triangles: position and texture coordinate (5 floats a vertex).
class TileQuad {
public:
    static constexpr int vertexCount = 6;

    // The square from (x, y) with side size and texture square from (u, v) with side uvSize, at
    // the wave's height over its corner; needs a GL context.
    void init(float x, float y, float size, float u, float v, float uvSize, float phase);

    GLuint vao = 0;
    GLuint vbo = 0;
};

class TileGrid {
public:
    // Tiles covering [-1, 1] x [-1, 1] row by row from the bottom, the texture's [0, 1] square
    // spread over them. n at or below 0 makes no tile.
    void build(int n);
    // Every tile with the program already in use, at time t in seconds.
    void draw(Shader* shader, float t);

    std::vector<TileParams> params;
    std::vector<TileQuad> tiles;
    int tileCount = 0;
};
