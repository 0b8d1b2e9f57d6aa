#pragma once
// The sheet a person looks at: window pictures shrunk into tiles, a part a row, each tile with a
// caption under it, written as one 8-bit RGB PNG.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/picture.h"

class ContactSheet {
public:
    // Half the render size of the low mode: text in the pictures stays readable.
    static constexpr int tileWidth = 480;
    static constexpr int tileHeight = 270;
    static constexpr int captionHeight = 28;
    static constexpr int rowHeight = tileHeight + captionHeight;

    ContactSheet(int columns, int rows);

    // Shrinks the window picture (bottom row first) into the tile, each tile pixel the mean of
    // the window pixels it covers, and writes the caption under it.
    void place(const Picture& window, int column, int row, const std::string& caption);
    bool write(const std::string& path) const;

private:
    void set(int x, int y, const unsigned char rgb[3]);
    void writeCaption(const std::string& caption, int left, int top);

    int width_;
    int height_;
    std::vector<std::uint8_t> rgb_;
};
