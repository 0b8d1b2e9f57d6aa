#pragma once
// One frame of the show: the audio analysed, the render parameters set from the tracks and the
// active scene, the pre-renders some parts blend with, and the active scene drawn.
#include <array>

// 16 rows of 8 cells, cell (column c, row r) at c + 8 r: 0 dark, otherwise a light in (0, 1].
extern std::array<float, 128> blinkGrid;

void renderFrame();
// During even whole seconds of the part time lights cells until two are lit; every cell fades.
void updateBlinkGrid();
bool twoCellsLit();
