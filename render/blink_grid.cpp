/*
 * Keeps the 128-cell grid blinking. While trackValueToInt(partTime) is even, random cells get a
 * random brightness until at least two are lit. Every call, each cell then loses a random 0.005 to
 * 0.025, floored at 0.
 */
#include "render/blink_grid.h"

#include <algorithm>

#include "render/demo_helper.h"
#include "sync/part_selection.h"
#include "sync/sync_tracks.h"

std::array<float, 128> blinkGrid{};

namespace {
constexpr int blinkColumns = 8;
constexpr int blinkRows = 16;
}  // namespace

bool twoCellsLit() {
    return std::count_if(blinkGrid.begin(), blinkGrid.end(), [](float cell) { return cell > 0.0f; }) > 1;
}

void updateBlinkGrid() {
    if (trackValueToInt(partTime) % 2 == 0) {
        while (!twoCellsLit()) {
            // A draw can land on the upper bound through rounding: keep it inside the grid.
            int column = std::min(static_cast<int>(randomDouble(0, blinkColumns)), blinkColumns - 1);
            int row = std::min(static_cast<int>(randomDouble(0, blinkRows)), blinkRows - 1);
            blinkGrid[column + blinkColumns * row] = static_cast<float>(randomDouble(0.1, 1.0));
        }
    }
    // At these rates a cell at 1.0 goes dark after 40 to 200 calls.
    for (float& cell : blinkGrid) cell = std::max(0.0f, static_cast<float>(cell - randomDouble(0.005, 0.025)));
}
