#pragma once
// The engine's grid of blinking cells that a scene may send as a float array: random cells light
// up while the whole seconds of the part time are even, and every cell fades each frame.
#include <array>

// 16 rows of 8 cells, cell (column c, row r) at c + 8 r: 0 dark, otherwise a light in (0, 1].
extern std::array<float, 128> blinkGrid;

// During even whole seconds of the part time lights cells until two are lit; every cell fades.
void updateBlinkGrid();
bool twoCellsLit();
