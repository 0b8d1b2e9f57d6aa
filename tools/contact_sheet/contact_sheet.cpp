/*
 * Builds an 8-bit RGB image out of fixed-size tiles and writes it as a PNG through
 * stb_image_write. place box-filters a float window picture into one tile, turning it upright, and
 * paints the caption band under it. writeCaption turns stb_easy_font's quads into filled
 * rectangles at double size. Both write through set, which puts three bytes at a pixel of the one
 * buffer the constructor sizes. A tile's column and row must be below the counts given to the
 * constructor, because set does not check bounds.
 */
#include "tools/contact_sheet/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

// stb_easy_font is header-only with static functions; only the printing one is used.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

namespace {
constexpr unsigned char captionGround[3] = {16, 16, 24};
constexpr unsigned char captionInk[3] = {235, 235, 235};
constexpr int captionScale = 2;  // the font's strokes are a pixel wide, too thin to read

// Clamps a channel to 0..1 and rounds, so 0.5 gives 127.5 and then 128; NaN and either infinity
// give 255 and show as white.
unsigned char toByte(float v) {
    return static_cast<unsigned char>(std::lround(std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) * 255.0f : 255.0f));
}
}  // namespace

// rgb_ is declared after width_ and height_, so both are set before its size is computed; its
// bytes start at zero, so tiles that are never placed stay black.
ContactSheet::ContactSheet(int columns, int rows)
    : width_(columns * tileWidth), height_(rows * rowHeight),
      rgb_(static_cast<std::size_t>(width_) * height_ * 3) {}

// Rows run top first, three bytes a pixel.
void ContactSheet::set(int x, int y, const unsigned char rgb[3]) {
    std::copy(rgb, rgb + 3, rgb_.begin() + (static_cast<std::ptrdiff_t>(y) * width_ + x) * 3);
}

void ContactSheet::place(const Picture& window, int column, int row, const std::string& caption) {
    const int left = column * tileWidth, top = row * rowHeight;
    // Integer division splits the window's rows into spans that meet with no gap or overlap; a
    // 720-row window gives 2 or 3 rows to each of the 270 tile rows.
    for (int y = 0; y < tileHeight; ++y) {
        // Window rows run bottom first, the sheet's top first.
        const int fromTop0 = y * window.height / tileHeight, fromTop1 = (y + 1) * window.height / tileHeight;
        for (int x = 0; x < tileWidth; ++x) {
            // A 1280-wide window gives tile column 0 the pixels 0..1 and column 1 the pixels 2..4.
            const int x0 = x * window.width / tileWidth, x1 = (x + 1) * window.width / tileWidth;
            glm::vec4 sum(0.0f);
            for (int fromTop = fromTop0; fromTop < fromTop1; ++fromTop)
                for (int wx = x0; wx < x1; ++wx) sum += window.at(wx, window.height - 1 - fromTop);
            // The divisor is the span's pixel count, for example 6 for a 2 by 3 block.
            const glm::vec4 mean = sum / static_cast<float>((fromTop1 - fromTop0) * (x1 - x0));
            const unsigned char pixel[3] = {toByte(mean.r), toByte(mean.g), toByte(mean.b)};
            set(left + x, top + y, pixel);
        }
    }
    // Fills the captionHeight rows under the tile before the text is drawn over them.
    for (int y = top + tileHeight; y < top + rowHeight; ++y)
        for (int x = left; x < left + tileWidth; ++x) set(x, y, captionGround);
    // The text starts 8 pixels in from the tile's left and 6 pixels below its bottom edge.
    writeCaption(caption, left + 8, top + tileHeight + 6);
}

// The font's strokes, each a quad of four vertices, at captionScale.
void ContactSheet::writeCaption(const std::string& caption, int left, int top) {
    // Matches the vertex stb_easy_font_print writes: a position of three floats and four colour
    // bytes.
    struct Vertex {
        float x, y, z;
        unsigned char colour[4];
    };
    std::vector<Vertex> vertices(caption.size() * 270 / sizeof(Vertex) + 4);  // the font's own estimate
    // stb_easy_font_print takes a non-const char pointer, so it gets a copy.
    std::string text = caption;
    // Prints at the origin in font units with no colour and returns the number of quads written.
    const int quads = stb_easy_font_print(0, 0, text.data(), nullptr, vertices.data(),
                                          static_cast<int>(vertices.size() * sizeof(Vertex)));
    for (int q = 0; q < quads; ++q) {
        // Vertex 0 is a quad's top-left corner and vertex 2 its bottom-right one.
        const Vertex& from = vertices[static_cast<std::size_t>(q) * 4];
        const Vertex& to = vertices[static_cast<std::size_t>(q) * 4 + 2];
        // Each font unit becomes captionScale pixels, so a stroke from y 1 to 2 fills rows top+2
        // and top+3.
        for (int y = top + static_cast<int>(from.y) * captionScale; y < top + static_cast<int>(to.y) * captionScale; ++y)
            for (int x = left + static_cast<int>(from.x) * captionScale; x < left + static_cast<int>(to.x) * captionScale; ++x)
                if (x < width_ && y < height_) set(x, y, captionInk);
    }
}

bool ContactSheet::write(const std::string& path) const {
    // The stride is three bytes a pixel; stbi_write_png returns 0 when it fails.
    return stbi_write_png(path.c_str(), width_, height_, 3, rgb_.data(), width_ * 3) != 0;
}
