// The two tile grids: the wave and the fixed random value, the tiles each grid builds and what it
// sends per tile or per frame, and pictures drawn with the tile programs of the scratch folder.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>

#include "render/demo_helper.h"
#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/unused/batched_tile_grid.h"
#include "scenes/unused/tile_grid.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/output_capture.h"
#include "tests/support/picture.h"
#include "tests/support/scratch_working_folder.h"
#include "tests/support/vertex_layout.h"

namespace {
constexpr int size = 96;
constexpr double firstDraw = 0.0906431;  // fixedRandom(0.05, 0.35)
const glm::vec4 black(0, 0, 0, 1);

std::string screenshotPath(const std::string& name) {
    return std::string(CORVANEL_BINARY_DIR) + "/screenshots/tile_grids/" + name + ".png";
}

// 2 x 2 texels: red bottom left, green bottom right, blue top left, white top right.
GLuint quadrantTexture() {
    const unsigned char texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    GLuint texture = 0;
    glCreateTextures(GL_TEXTURE_2D, 1, &texture);
    glTextureStorage2D(texture, 1, GL_RGBA8, 2, 2);
    glTextureSubImage2D(texture, 0, 0, 0, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glTextureParameteri(texture, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTextureParameteri(texture, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

glm::mat4 uniformMatrix(GLuint program, const char* name) {
    glm::mat4 value(0.0f);
    glGetUniformfv(program, glGetUniformLocation(program, name), glm::value_ptr(value));
    return value;
}

float largestDifference(const glm::mat4& a, const glm::mat4& b) {
    float largest = 0.0f;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) largest = std::max(largest, std::abs(a[c][r] - b[c][r]));
    return largest;
}

// The pixel at a point in normalised device coordinates.
glm::vec4 at(const Picture& picture, float x, float y) {
    return picture.at(static_cast<int>((x + 1.0f) * 0.5f * picture.width),
                      static_cast<int>((y + 1.0f) * 0.5f * picture.height));
}

// Pixels that are not the clear colour in the band of rows between two heights.
int litPixels(const Picture& picture, float yFrom, float yTo) {
    int lit = 0;
    for (int y = static_cast<int>((yFrom + 1.0f) * 0.5f * picture.height);
         y < static_cast<int>((yTo + 1.0f) * 0.5f * picture.height); ++y)
        for (int x = 0; x < picture.width; ++x) lit += picture.at(x, y) != black;
    return lit;
}

class TileGrids : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ready()) << gl.error();
        RenderParams.windowWidth = size;
        RenderParams.windowHeight = size;
        glViewport(0, 0, size, size);
        glClearColor(0, 0, 0, 1);
        texture = quadrantTexture();
        glBindTextureUnit(0, texture);
    }
    // The picture of one draw of a program of the scratch folder, with the quadrant texture.
    Picture drawn(Shader& shader, const std::function<void()>& draw) {
        glClear(GL_COLOR_BUFFER_BIT);
        shader.use();
        shader.setInt("tileTexture", 0);
        draw();
        return readWindow(size, size);
    }
    GlTestContext gl{size, size};
    GLuint texture = 0;
};
}  // namespace

TEST(TileWave, UsesItsOwnPiAndTheFixedRandomValueNeverChanges) {
    struct Case {
        float x, y, phase, height;
    };
    // (1, 0.25): sin(2 x 3.141526) is -1.3e-4, where the true pi would give about 0.
    for (const Case& c : {Case{1.0f, 0.25f, 0.0f, -1.3333956e-05f}, Case{0.25f, 0.25f, 0.0f, 0.1f},
                          Case{0.1f, 0.3f, 0.5f, 0.062038969f}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.phase);
        EXPECT_NEAR(waveHeight(c.x, c.y, c.phase), c.height, 1e-9);
    }
    for (int call = 0; call < 3; ++call) EXPECT_NEAR(fixedRandom(0.05, 0.35), firstDraw, 1e-7);
    EXPECT_DOUBLE_EQ(fixedRandom(0.05, 0.35), 0.05 + 0.3 * 0.1354770042967805);
    EXPECT_DOUBLE_EQ(fixedRandom(0.0, 1.0), 0.1354770042967805);
}

TEST_F(TileGrids, OneTileCoversTheSquareAndTurnsOnlyWithTime) {
    TileGrid grid;
    grid.build(1);
    ASSERT_EQ(grid.tiles.size(), 1u);
    EXPECT_EQ(grid.tileCount, 1);
    EXPECT_EQ(grid.params[0][2], -0.5);
    EXPECT_EQ(grid.params[0][3], -0.5);
    EXPECT_NEAR(grid.params[0][4], firstDraw, 1e-7);
    const float z = waveHeight(-1.0f, -1.0f, 0.0f);
    EXPECT_EQ(bufferContents<float>(grid.tiles[0].vbo),
              (std::vector<float>{-1, 1, z, 0, 1, -1, -1, z, 0, 0, 1, -1, z, 1, 0,
                                  -1, 1, z, 0, 1, 1,  -1, z, 1, 0, 1, 1,  z, 1, 1}));
    EXPECT_EQ(enabledAttributes(grid.tiles[0].vao), (std::vector<AttributeLayout>{{3, 20, 0}, {2, 20, 12}}));
    EXPECT_EQ(boundVertexArray(), 0);

    ScratchWorkingFolder folder;
    Shader shader("./shaders/tiles/tile_grid.vs", "./shaders/tiles/tile.fs", "", false);
    // At t = 0 the tile faces the camera 4 units away: the texture's quadrants in their places.
    const Picture still = drawn(shader, [&] { grid.draw(&shader, 0.0f); });
    writePng(still, screenshotPath("one_tile"));
    EXPECT_EQ(at(still, -0.9f, -0.9f), black);
    const glm::vec4 red = at(still, -0.3f, -0.3f), blue = at(still, -0.3f, 0.3f), white = at(still, 0.3f, 0.3f);
    EXPECT_GT(red.r, 0.6f);
    EXPECT_LT(red.g + red.b, 0.01f);
    EXPECT_GT(blue.b, 0.6f);
    EXPECT_LT(blue.r + blue.g, 0.01f);
    EXPECT_GT(std::min({white.r, white.g, white.b}), 0.6f);

    // With half 0 the tile's angle is t x 0.000125 degrees about z, y and x, after the grid's own
    // turn of 2.5 t degrees.
    const float t = 8.0f;
    grid.draw(&shader, t);
    const float angle = glm::radians(t * 0.000125f);
    glm::mat4 model = glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0, -4}), glm::radians(2.5f * t), {0, 0, 1});
    model = glm::rotate(glm::rotate(glm::rotate(model, angle, {0, 0, 1}), angle, {0, 1, 0}), angle, {1, 0, 0});
    const glm::mat4 projection = glm::perspective(glm::radians(45.0f), 1.0f, 1.0f, 100.0f);
    EXPECT_LT(largestDifference(uniformMatrix(shader.program, "MVP"), projection * model), 1e-6f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TileGrids, EachTileTurnsByEveryEarlierTilesAngleAndDriftsApart) {
    ScratchWorkingFolder folder;
    Shader shader("./shaders/tiles/tile_grid.vs", "./shaders/tiles/tile.fs", "", false);
    TileGrid pair;
    pair.build(2);
    ASSERT_EQ(pair.tiles.size(), 4u);
    for (const TileParams& p : pair.params) EXPECT_NEAR(p[4], firstDraw, 1e-7);  // one value for all
    EXPECT_EQ(pair.params[3][2], 0.0);  // column 1 - 1
    EXPECT_EQ(pair.params[1][3], -1.0);  // row 0 - 1
    const float t = 10.0f;
    shader.use();
    pair.draw(&shader, t);
    // The last tile's matrix holds the turns of tiles 0 to 3 (half = 2), not its own alone.
    const glm::mat4 start = glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0, -4}), glm::radians(2.5f * t), {0, 0, 1});
    auto turned = [](glm::mat4 m, double degrees) {
        const float a = glm::radians(static_cast<float>(degrees));
        return glm::rotate(glm::rotate(glm::rotate(m, a, {0, 0, 1}), a, {0, 1, 0}), a, {1, 0, 0});
    };
    glm::mat4 accumulated = start;
    for (int d = 0; d < 4; ++d) accumulated = turned(accumulated, t * 0.000125 + (d - 2) * pair.params[d][4]);
    const glm::mat4 projection = glm::perspective(glm::radians(45.0f), 1.0f, 1.0f, 100.0f);
    const glm::mat4 sent = uniformMatrix(shader.program, "MVP");
    EXPECT_LT(largestDifference(sent, projection * accumulated), 1e-5f);
    EXPECT_GT(largestDifference(sent, projection * turned(start, t * 0.000125 + pair.params[3][4])), 1e-3f);
    GLfloat offset[2] = {};
    glGetUniformfv(shader.program, glGetUniformLocation(shader.program, "offsetter"), offset);
    EXPECT_FLOAT_EQ(offset[0], 0.0f);  // column 1 - 1
    EXPECT_FLOAT_EQ(offset[1], t * (0.0f / 40.0f) * t);

    // Four by four tiles: whole at the start, flying apart three seconds later.
    TileGrid grid;
    grid.build(4);
    EXPECT_EQ(grid.tileCount, 16);
    const Picture start0 = drawn(shader, [&] { grid.draw(&shader, 0.0f); });
    const Picture later = drawn(shader, [&] { grid.draw(&shader, 3.0f); });
    writePng(start0, screenshotPath("grid_start"));
    writePng(later, screenshotPath("grid_three_seconds"));
    EXPECT_GT(at(start0, -0.3f, -0.3f).r, 0.6f);
    EXPECT_GT(at(start0, 0.3f, -0.3f).g, 0.6f);
    EXPECT_GT(at(start0, -0.3f, 0.3f).b, 0.6f);
    // At the start the tiles keep within the square's picture; later they reach past it.
    EXPECT_EQ(litPixels(start0, -1.0f, -0.75f) + litPixels(start0, 0.75f, 1.0f), 0);
    EXPECT_GT(litPixels(later, -1.0f, -0.75f) + litPixels(later, 0.75f, 1.0f), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TileGrids, NoTilesAtOrBelowZero) {
    ScratchWorkingFolder folder;
    Shader shader("./shaders/tiles/tile_grid.vs", "./shaders/tiles/tile.fs", "", false);
    shader.use();
    for (int n : {0, -1, -4}) {
        SCOPED_TRACE(n);
        TileGrid grid;
        grid.build(n);
        EXPECT_TRUE(grid.tiles.empty());
        EXPECT_EQ(grid.tileCount, 0);
        EXPECT_EQ(primitivesDrawn([&] { grid.draw(&shader, 1.0f); }), 0u);
        BatchedTileGrid batched;
        batched.build(n);
        EXPECT_EQ(batched.tileCount, 0);
        EXPECT_TRUE(batched.vertexData.empty());
        EXPECT_EQ(batched.vao, 0u);
        EXPECT_EQ(primitivesDrawn([&] { batched.draw(&shader, 1.0f); }), 0u);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(TileGrids, BatchedTilesStartWholeOneUnitLowAndFadeToZero) {
    seedRandomDouble(1);
    BatchedTileGrid one;
    one.build(1);
    ASSERT_EQ(one.vertexData.size(), 54u);
    EXPECT_EQ(enabledAttributes(one.vao),
              (std::vector<AttributeLayout>{{3, 36, 0}, {3, 36, 12}, {3, 36, 24}}));
    EXPECT_EQ(boundVertexArray(), 0);
    one.update(0.0f);
    // Corners +-1, texture corners in the tile's order, fade 1, tile 0, centre (-1, -1 - 1).
    EXPECT_EQ(one.vertexData, (std::vector<float>{-1, 1, 0, 0, 1, 1, 0, -1, -2,  -1, -1, 0, 0, 0, 1, 0, -1, -2,
                                                  1, -1, 0, 1, 0, 1, 0, -1, -2,  -1, 1, 0, 0, 1, 1, 0, -1, -2,
                                                  1, -1, 0, 1, 0, 1, 0, -1, -2,  1, 1, 0, 1, 1, 1, 0, -1, -2}));

    BatchedTileGrid grid;
    grid.build(3);
    ASSERT_EQ(grid.params.size(), 9u);
    for (const TileParams& p : grid.params) {
        for (int i : {4, 5, 6}) {
            EXPECT_GE(p[i], 0.05);
            EXPECT_LT(p[i], 0.35);
        }
        EXPECT_EQ(p[7], 1.0);
    }
    grid.update(0.0f);
    for (int tile = 0; tile < 9; ++tile) {
        SCOPED_TRACE(tile);
        const float x = -1.0f + 2.0f / 3.0f * static_cast<float>(tile % 3);
        const float y = -1.0f + 2.0f / 3.0f * static_cast<float>(tile / 3);
        for (int vertex = 0; vertex < 6; ++vertex) {
            const float* v = grid.vertexData.data() + 54 * tile + 9 * vertex;
            EXPECT_EQ(v[5], 1.0f);
            EXPECT_EQ(v[6], static_cast<float>(tile));
            EXPECT_NEAR(v[7], x, 1e-6);
            EXPECT_NEAR(v[8], y - 1.0f, 1e-6);
            EXPECT_NEAR(std::abs(v[0]), 1.0f / 3.0f, 1e-6);
        }
    }

    // A fade of 1 - 0.375 t p[6] reaches 0 after 1 / (0.375 x 0.2) = 13.3 seconds and stays there.
    grid.params[4][6] = 0.2;
    struct Case {
        float t, fade;
    };
    for (const Case& c : {Case{10.0f, 0.25f}, Case{13.0f, 0.025f}, Case{14.0f, 0.0f}, Case{40.0f, 0.0f}}) {
        SCOPED_TRACE(c.t);
        grid.update(c.t);
        EXPECT_NEAR(grid.vertexData[54 * 4 + 5], c.fade, 1e-6);
        EXPECT_NEAR(grid.vertexData[54 * 4 + 9 * 5 + 5], c.fade, 1e-6);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TileGrids, BatchedTilesUploadEveryDrawAndRiseWhileTheyFade) {
    seedRandomDouble(1);
    ScratchWorkingFolder folder;
    Shader shader("./shaders/tiles/batched_tiles.vs", "./shaders/tiles/tile.fs", "", false);
    BatchedTileGrid grid;
    grid.build(4);
    const Picture start = drawn(shader, [&] { grid.draw(&shader, 0.0f); });
    EXPECT_EQ(bufferContents<float>(grid.vbo), grid.vertexData);
    const std::vector<float> startData = grid.vertexData;
    const Picture later = drawn(shader, [&] { grid.draw(&shader, 6.0f); });
    EXPECT_EQ(bufferContents<float>(grid.vbo), grid.vertexData);
    EXPECT_NE(grid.vertexData, startData);
    writePng(start, screenshotPath("batched_start"));
    writePng(later, screenshotPath("batched_six_seconds"));
    EXPECT_EQ(primitivesDrawn([&] { grid.draw(&shader, 6.0f); }), 32u);

    // At the start the grid hangs one unit low: its top half (blue, white) fills the lower view
    // and nothing is above it.
    const glm::vec4 blue = at(start, -0.5f, -0.3f), white = at(start, 0.5f, -0.3f);
    EXPECT_GT(blue.b, 0.6f);
    EXPECT_LT(blue.r + blue.g, 0.01f);
    EXPECT_GT(std::min({white.r, white.g, white.b}), 0.6f);
    EXPECT_EQ(litPixels(start, 0.4f, 1.0f), 0);
    // Six seconds on the tiles have risen into it, dimmer.
    EXPECT_GT(litPixels(later, 0.4f, 1.0f), 0);
    EXPECT_LT(later.mean().b, start.mean().b + 0.2f);
    EXPECT_TRUE(later.allFinite());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
