// Renders every part of the stand-in show at three moments (near its start, middle and end)
// through the scene harness and tiles the window pictures into one PNG, a part a row:
//   make_contact_sheet <out.png>
// Needs a display (xvfb-run) and the stand-in media of the build. A GL error in any frame is
// reported and fails the run, after the sheet is written.
#include <cstdio>
#include <string>

#include "sync/part_selection.h"
#include "tests/support/scene_harness.h"

namespace {
constexpr int tileWidth = 320;
constexpr int tileHeight = 180;
constexpr double moments[] = {0.1, 0.5, 0.9};
constexpr int columns = static_cast<int>(std::size(moments));

// Nearest-pixel shrink of the window picture into its tile of the sheet.
void placeTile(const Picture& window, Picture& sheet, int column, int row) {
    for (int y = 0; y < tileHeight; ++y) {
        for (int x = 0; x < tileWidth; ++x) {
            const glm::vec4 pixel = window.at(x * window.width / tileWidth, y * window.height / tileHeight);
            const int sheetY = sheet.height - (row + 1) * tileHeight + y;
            sheet.pixels[static_cast<std::size_t>(sheetY) * sheet.width + column * tileWidth + x] = pixel;
        }
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out.png>\n", argv[0]);
        return 2;
    }
    SceneHarness show;
    if (!show.ready()) {
        std::fprintf(stderr, "The show did not start: %s\n", show.error().c_str());
        return 1;
    }
    Picture sheet{columns * tileWidth, partCount * tileHeight,
                  std::vector<glm::vec4>(static_cast<std::size_t>(columns * tileWidth) * partCount * tileHeight)};
    bool glErrorSeen = false;
    for (int part = 0; part < partCount; ++part) {
        for (int column = 0; column < columns; ++column) {
            show.renderStandinShow(part, moments[column]);
            for (GLenum error : show.glErrors()) {
                std::fprintf(stderr, "GL error 0x%04x in part %d at %.1f of its time\n", error, part, moments[column]);
                glErrorSeen = true;
            }
            placeTile(show.window(), sheet, column, part);
        }
    }
    if (!writePng(sheet, argv[1])) {
        std::fprintf(stderr, "Cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("Wrote %s\n", argv[1]);
    return glErrorSeen ? 1 : 0;
}
