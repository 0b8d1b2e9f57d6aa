#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An 8-bit RGB or RGBA image in memory, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    int channels = 3;
    std::vector<std::uint8_t> pixels;
};

// What a stand-in image looks like; chosen from its file name.
enum class ImageStyle {
    Colour,     // gradient, pattern, frame and its own name as a label
    Grey,       // the same without colour (specular and ambient-occlusion maps)
    Overlay,    // RGBA: transparent ground, opaque frame and label, a half-transparent band
    NormalMap,  // bluish tangent-space normals with bumps
    Noise,      // RGBA white noise
    Fbm,        // smooth fractal noise
    LensDirt,   // dark ground with soft bright specks
    Empty,      // fully transparent RGBA
    PointCloud, // dark ground with bright letters, for the image point cloud
    Lettering,  // RGBA: opaque lettering with a half-transparent shadow on a clear ground
    Wheel,      // RGBA: a round wheel, opaque rim and hub, half-transparent spokes, clear around it
    Caption,    // an Overlay with its label in the band low in the picture
    Headline,   // an Overlay with its label in the band high in the picture
    LightCone,  // a beam's glow: bright at the top, fading down and towards the sides
    TextBands,  // RGBA: lines of white text at the heights of part 8's text bands
    GraffitiFrame, // RGBA: sprayed paint round a clear window
    TvFrame,     // RGBA: a television cabinet around a clear screen
    ColourBars,  // RGBA: a test card of colour bars on a clear ground
    ChannelLogo, // RGBA: a channel logo in the screen's top right corner, clear elsewhere
    Lyrics,     // RGBA: lines of white text spread down a clear sheet
    MeterSegment, // a dim lens in a darker casing, for a level meter's segment
    Bone,       // off-white, faintly mottled, no label: the skull's colour and occlusion maps
    TextAtlas,  // RGBA: ten numbered lines of white text, one to each tenth of a clear sheet
    ScreenLetter, // one big letter glowing on a black screen, for part 15's monitors
    CasePlastic,  // pale grey plastic, a little darker towards the bottom, for the monitors' cases
    EdgeShade,    // white, shading to grey at the edges, for part 15's occlusion and specular maps
    WallPanels,   // dark grey panels between darker seams, for part 15's room
    GreetingCard, // RGBA: a cassette label with a greeting, a clear window across its middle
    CubeText,   // RGBA: one white word edged in black inside a coloured border, clear between
    PoseSheet,  // RGBA: nine opaque panels of a warm sheen, three by three, cut by clear slanting stripes
};

ImageStyle imageStyleFor(const std::string& fileName);

// Paints `fileName`'s picture in `style`; the same arguments always give the same pixels.
Picture paintPicture(const std::string& fileName, ImageStyle style, int width, int height);
