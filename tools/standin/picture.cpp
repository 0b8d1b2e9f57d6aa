#include "picture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <stb_perlin.h>

// stb_easy_font is header-only with static functions; we use only a few of them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

namespace {

constexpr float twoPi = 6.28318530718f;

std::string lowerCase(std::string s) {
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Case-blind, so case twins in one folder come out as the same picture.
std::uint64_t nameHash(const std::string& name) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : lowerCase(name))
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// splitmix64: a fixed sequence per seed, the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1 << 24); }

private:
    std::uint64_t state_;
};

struct Rgb {
    float r, g, b;
};

Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

Rgb fromHsv(float h, float s, float v) {
    auto channel = [&](float n) {
        const float k = std::fmod(n + h * 6.0f, 6.0f);
        return v - v * s * std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::string stem(const std::string& fileName) { return fileName.substr(0, fileName.rfind('.')); }

// Labels ignore case, like the hash, so case twins get the same bytes.
std::string labelFor(const std::string& fileName) {
    std::string label = stem(fileName);
    for (auto& c : label)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return label;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Shade {
    Rgb colour;
    float alpha;
};

struct Rect {
    int x0, y0, x1, y1;
};

// The text's strokes as rectangles, scaled to fill the box (x, y, w, h) and centred in it.
std::vector<Rect> textRects(std::string text, float x, float y, float w, float h) {
    std::vector<char> buffer(300 * (text.size() + 1));
    const int quads = stb_easy_font_print(0, 0, text.data(), nullptr, buffer.data(), static_cast<int>(buffer.size()));
    struct Vertex {
        float x, y, z;
        std::uint8_t colour[4];
    };
    const auto* v = reinterpret_cast<const Vertex*>(buffer.data());
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int i = 0; i < quads * 4; ++i) {
        minX = std::min(minX, v[i].x), maxX = std::max(maxX, v[i].x);
        minY = std::min(minY, v[i].y), maxY = std::max(maxY, v[i].y);
    }
    std::vector<Rect> rects;
    if (quads == 0)
        return rects;
    const float scale = std::min(w / (maxX - minX), h / (maxY - minY));
    const float left = x + (w - (maxX - minX) * scale) / 2, top = y + (h - (maxY - minY) * scale) / 2;
    for (int q = 0; q < quads; ++q) {
        const Vertex* c = v + q * 4;
        rects.push_back({static_cast<int>(left + (c[0].x - minX) * scale), static_cast<int>(top + (c[0].y - minY) * scale),
                         static_cast<int>(left + (c[2].x - minX) * scale), static_cast<int>(top + (c[2].y - minY) * scale)});
    }
    return rects;
}

// Writes pixels with clipping; alpha is ignored for RGB pictures.
class Canvas {
public:
    Canvas(int width, int height, int channels) {
        picture_.width = width, picture_.height = height, picture_.channels = channels;
        picture_.pixels.assign(static_cast<std::size_t>(width) * height * channels, 0);
    }
    void set(int x, int y, Rgb c, float alpha = 1.0f) {
        if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height)
            return;
        auto* p = &picture_.pixels[(static_cast<std::size_t>(y) * picture_.width + x) * picture_.channels];
        p[0] = toByte(c.r), p[1] = toByte(c.g), p[2] = toByte(c.b);
        if (picture_.channels == 4)
            p[3] = toByte(alpha);
    }
    // Sets every pixel to shadeAt(u, v), the pixel centre in [0, 1] texture coordinates,
    // which returns the colour and alpha.
    template <class ShadeAt>
    void shade(ShadeAt shadeAt) {
        for (int y = 0; y < picture_.height; ++y)
            for (int x = 0; x < picture_.width; ++x) {
                const auto [colour, alpha] = shadeAt((x + 0.5f) / picture_.width, (y + 0.5f) / picture_.height);
                set(x, y, colour, alpha);
            }
    }
    void fill(const Rect& r, Rgb c, float alpha = 1.0f) {
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                set(x, y, c, alpha);
    }
    // A shadowed label across the picture, by default across the middle.
    void label(const std::string& text, Rgb colour, Rgb shadow, float top = 0.3f, float height = 0.4f) {
        const float w = picture_.width, h = picture_.height;
        const auto rects = textRects(text, w * 0.1f, h * top, w * 0.8f, h * height);
        const int offset = std::max(1, picture_.width / 200);
        for (auto r : rects)
            fill({r.x0 + offset, r.y0 + offset, r.x1 + offset, r.y1 + offset}, shadow);
        for (const auto& r : rects)
            fill(r, colour);
    }
    void frame(Rgb c) {
        const int b = std::max(1, std::min(picture_.width, picture_.height) / 32);
        const int w = picture_.width, h = picture_.height;
        for (const Rect& r : {Rect{0, 0, w, b}, Rect{0, h - b, w, h}, Rect{0, 0, b, h}, Rect{w - b, 0, w, h}})
            fill(r, c);
    }
    int width() const { return picture_.width; }
    int height() const { return picture_.height; }
    Picture take() { return std::move(picture_); }

private:
    Picture picture_;
};

// One of four tiling patterns in [0, 1] at texture position (u, v).
float pattern(std::uint64_t hash, float u, float v) {
    const float freq = 4.0f + static_cast<float>(hash >> 20 & 7);
    switch (hash >> 8 & 3) {
    case 0: return 0.5f + 0.5f * std::sin(twoPi * freq * (u + v));
    case 1: return (static_cast<int>(u * freq) + static_cast<int>(v * freq)) % 2 ? 1.0f : 0.3f;
    case 2: return 0.5f + 0.5f * std::cos(twoPi * freq * std::hypot(u - 0.5f, v - 0.5f));
    default: {
        const float du = std::fmod(u * freq, 1.0f) - 0.5f, dv = std::fmod(v * freq, 1.0f) - 0.5f;
        return std::hypot(du, dv) < 0.3f ? 1.0f : 0.2f;
    }
    }
}

struct Palette {
    Rgb top, bottom, accent;
};

Palette paletteFor(std::uint64_t hash) {
    const float hue = static_cast<float>(hash & 0xFF) / 256.0f;
    return {fromHsv(hue, 0.7f, 0.9f), fromHsv(std::fmod(hue + 0.45f, 1.0f), 0.8f, 0.35f),
            fromHsv(std::fmod(hue + 0.2f, 1.0f), 0.4f, 1.0f)};
}

float luminance(Rgb c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

Picture paintColour(const std::string& name, int width, int height, bool grey) {
    const auto hash = nameHash(name);
    const auto palette = paletteFor(hash);
    Canvas canvas(width, height, 3);
    canvas.shade([&](float u, float v) {
        const Rgb c = scaled(mix(palette.top, palette.bottom, v), 0.6f + 0.4f * pattern(hash, u, v));
        const float l = 0.35f + 0.6f * luminance(c);
        return Shade{grey ? Rgb{l, l, l} : c, 1.0f};
    });
    canvas.frame(grey ? Rgb{0.9f, 0.9f, 0.9f} : palette.accent);
    canvas.label(labelFor(name), {1, 1, 1}, {0, 0, 0});
    return canvas.take();
}

// Where an overlay puts its half-transparent band and its label, in fractions of the height from
// the top.
struct OverlayPlacement {
    float bandTop = 0.72f, bandBottom = 0.88f;
    float labelTop = 0.3f, labelHeight = 0.4f;
};

Picture paintOverlay(const std::string& name, int width, int height, OverlayPlacement placement = {}) {
    const auto hash = nameHash(name);
    const auto palette = paletteFor(hash);
    Canvas canvas(width, height, 4);
    canvas.shade([&](float u, float v) {
        const bool inBand = v > placement.bandTop && v < placement.bandBottom;
        // Alpha rises across the band, so blending shows every level from clear to nearly solid.
        return Shade{palette.top, inBand ? u * 0.85f * pattern(hash, u, v) : 0.0f};
    });
    canvas.frame(palette.accent);
    canvas.label(labelFor(name), {1, 1, 1}, palette.bottom, placement.labelTop, placement.labelHeight);
    return canvas.take();
}

// Mapped around a cone (u around it, the top row at its tip): the glow fades from the tip down
// and towards the edges seen side-on (u = 0 and 0.5). Its falloff is strongest in red, in green
// for part 4, whose cone takes its alpha from green.
Picture paintLightCone(const std::string& name, int width, int height) {
    const bool green = lowerCase(name).find("drux") != std::string::npos;
    const Rgb tint = green ? Rgb{0.55f, 1.0f, 0.8f} : Rgb{1.0f, 0.8f, 0.55f};
    Canvas canvas(width, height, 3);
    canvas.shade([&](float u, float v) {
        const float along = std::pow(1.0f - v, 1.3f);
        const float across = std::pow(std::fabs(std::sin(twoPi * u)), 0.7f);
        return Shade{scaled(tint, along * across), 1.0f};
    });
    return canvas.take();
}

// Lines of white text with a dark edge on a clear ground, each centred in its share of the
// height, top to bottom; lineHeight is a fraction of the height.
Picture paintTextLines(const std::vector<const char*>& lines, float lineHeight, int width, int height) {
    Canvas canvas(width, height, 4);
    const float lineSpacing = 1.0f / lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float top = (i + 0.5f) * lineSpacing - lineHeight / 2;
        const auto rects = textRects(lines[i], width * 0.05f, height * top, width * 0.9f, height * lineHeight);
        for (const Rect& r : rects)
            canvas.fill({r.x0 - 2, r.y0 - 2, r.x1 + 2, r.y1 + 2}, {0.05f, 0.0f, 0.1f}, 0.6f);
        for (const Rect& r : rects)
            canvas.fill(r, {1.0f, 0.97f, 0.9f});
    }
    return canvas.take();
}

// part 5 scrolls a band about 0.3 of the sheet high up through it: lines far enough apart that
// the band shows one or two at a time.
Picture paintLyrics(int width, int height) {
    return paintTextLines({"TURN THE SPEAKERS UP", "FEEL THE BASS", "CORVANEL", "LOUDER NOW", "ONE MORE TIME",
                           "SPEAKERS ON"},
                          0.09f, width, height);
}

// part 9 shows one tenth of the sheet at a time, line 0 at the top.
Picture paintTextAtlas(int width, int height) {
    return paintTextLines({"0 QUILLMOTH", "1 CORVANEL", "2 SKULL", "3 BONES", "4 JAW", "5 MICROPHONE", "6 BASS",
                           "7 BREAKDOWN", "8 THE END", "9 UNSEEN"},
                          0.06f, width, height);
}

// The number in a file name ("TapeGreet07_d.png": 7), 0 without one.
int numberIn(const std::string& fileName) {
    const auto digit = fileName.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::atoi(fileName.c_str() + digit);
}

// A cassette label for part 11's cards, seen on the tape's side: coloured paper with "GREETINGS
// TO" along the top and the greeted name along the bottom in white (the ink that glows), a clear
// window across the middle where the reels show through, and a thin light frame.
Picture paintGreetingCard(const std::string& name, int width, int height) {
    static const std::array<const char*, 15> greeted{"ARCTIC CREW", "BYTE RIOT", "CHROMA", "DUSTBIN", "ECHOLAB",
                                                     "FLUXION", "GLOWBUG", "HEXAGON", "INKWELL", "JOLT",
                                                     "KILOWATT", "LOOPHOLE", "MOIREE", "NUMBAT", "OVERDUB"};
    const int number = std::clamp(numberIn(name), 1, static_cast<int>(greeted.size()));
    const Rgb paper = fromHsv(static_cast<float>(number) / greeted.size(), 0.65f, 0.5f);
    const Rect window{width * 14 / 100, height * 22 / 100, width * 86 / 100, height * 70 / 100};
    Canvas canvas(width, height, 4);
    canvas.fill({0, 0, width, height}, paper, 0.95f);
    canvas.fill(window, paper, 0.0f);
    canvas.frame({0.85f, 0.85f, 0.8f});
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (const Rect& r : textRects("GREETINGS TO", w * 0.2f, h * 0.05f, w * 0.6f, h * 0.13f))
        canvas.fill(r, {1, 1, 1});
    for (const Rect& r : textRects(greeted[static_cast<std::size_t>(number - 1)], w * 0.08f, h * 0.74f, w * 0.84f, h * 0.2f))
        canvas.fill(r, {1, 1, 1});
    return canvas.take();
}

// A word for part 10's text cube: white letters edged in black on a clear ground, inside an
// opaque coloured border, so the cube's faces show their edges and lettering only.
Picture paintCubeText(const std::string& name, int width, int height) {
    static const std::array<const char*, 8> words{"CHECK", "ONE TWO", "MIC", "SOUND", "LOUDER", "BASS", "ECHO", "LIVE"};
    const int number = std::clamp(numberIn(name), 1, static_cast<int>(words.size()));
    Canvas canvas(width, height, 4);
    canvas.frame(paletteFor(nameHash(name)).top);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const auto rects = textRects(words[static_cast<std::size_t>(number - 1)], w * 0.1f, h * 0.25f, w * 0.8f, h * 0.5f);
    const int edge = std::max(1, width / 100);
    for (const Rect& r : rects)
        canvas.fill({r.x0 - edge, r.y0 - edge, r.x1 + edge, r.y1 + edge}, {0, 0, 0});
    for (const Rect& r : rects)
        canvas.fill(r, {1, 1, 1});
    return canvas.take();
}

// part 13's pose sheet: the dancer's poses map into its nine panels (pose k in column k mod 3,
// row k / 3 counted from the bottom as the texture is loaded, flipped). Each panel is opaque but
// for clear slanting stripes with soft edges, which cut the pattern the dancer wears; its red, the
// highlight's strength, rises towards the panel's top.
Picture paintPoseSheet(int width, int height) {
    Canvas canvas(width, height, 4);
    canvas.shade([&](float u, float v) {
        const float panelU = std::fmod(u * 3.0f, 1.0f), panelV = std::fmod((1.0f - v) * 3.0f, 1.0f);
        const bool inPanel = std::min(std::min(panelU, 1.0f - panelU), std::min(panelV, 1.0f - panelV)) > 0.02f;
        const float across = std::fmod((panelU + panelV) * 7.0f, 1.0f);
        const float alpha = std::clamp(std::min(across - 0.3f, 1.0f - across) * 20.0f, 0.0f, 1.0f);
        return Shade{{0.3f + 0.6f * panelV, 0.55f, 0.45f}, inPanel ? alpha : 0.0f};
    });
    return canvas.take();
}

Picture paintBone(const std::string& name, int width, int height) {
    const auto hash = nameHash(name);
    const Rgb bone{0.86f, 0.82f, 0.72f};
    Canvas canvas(width, height, 3);
    canvas.shade([&](float u, float v) {
        const float n = stb_perlin_fbm_noise3(u * 6.0f, v * 6.0f, static_cast<float>(hash & 0xF), 2.0f, 0.5f, 4);
        return Shade{scaled(bone, 0.88f + 0.12f * std::clamp(n, -1.0f, 1.0f)), 1.0f};
    });
    return canvas.take();
}

// Dark, so that the light part 5 adds to a lit segment shows: a dim lens of the meter's own hue
// in a darker casing.
Picture paintMeterSegment(const std::string& name, int width, int height) {
    const Rgb lens = scaled(paletteFor(nameHash(name)).top, 0.3f);
    Canvas canvas(width, height, 3);
    canvas.shade([&](float u, float v) {
        const bool inLens = u > 0.08f && u < 0.92f && v > 0.2f && v < 0.8f;
        return Shade{inLens ? lens : scaled(lens, 0.35f), 1.0f};
    });
    return canvas.take();
}

// The letter is the last one of the name ("1702Text_q" shows Q), in phosphor green.
Picture paintScreenLetter(const std::string& name, int width, int height) {
    Canvas canvas(width, height, 3);
    const std::string letter = labelFor(name).substr(labelFor(name).size() - 1);
    for (const Rect& r : textRects(letter, width * 0.2f, height * 0.15f, width * 0.6f, height * 0.7f))
        canvas.fill(r, {0.35f, 1.0f, 0.45f});
    return canvas.take();
}

Picture paintCasePlastic(int width, int height) {
    Canvas canvas(width, height, 3);
    canvas.shade([&](float, float v) { return Shade{scaled(Rgb{0.42f, 0.4f, 0.37f}, 1.0f - 0.25f * v), 1.0f}; });
    return canvas.take();
}

// Each face of a box takes the whole picture, so its edges and corners darken like occlusion.
// The shaded margin's width follows the name, so that no two maps are the same picture.
Picture paintEdgeShade(const std::string& name, int width, int height) {
    const float margin = 0.1f + 0.1f * static_cast<float>(nameHash(name) % 1024) / 1024.0f;
    Canvas canvas(width, height, 3);
    canvas.shade([&](float u, float v) {
        const float edge = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
        const float l = 0.55f + 0.45f * std::clamp(edge / margin, 0.0f, 1.0f);
        return Shade{{l, l, l}, 1.0f};
    });
    return canvas.take();
}

Picture paintWallPanels(int width, int height) {
    constexpr int panels = 6;
    Canvas canvas(width, height, 3);
    canvas.shade([&](float u, float v) {
        const float pu = std::fmod(u * panels, 1.0f), pv = std::fmod(v * panels, 1.0f);
        const bool seam = pu < 0.03f || pu > 0.97f || pv < 0.03f || pv > 0.97f;
        const float l = seam ? 0.04f : 0.16f + 0.04f * ((static_cast<int>(u * panels) + static_cast<int>(v * panels)) % 2);
        return Shade{{l, l, l * 1.1f}, 1.0f};
    });
    return canvas.take();
}

Picture paintNormalMap(const std::string& name, int width, int height) {
    const auto hash = nameHash(name);
    const float freq = 6.0f + static_cast<float>(hash >> 20 & 7);
    Canvas canvas(width, height, 3);
    canvas.shade([&](float u, float v) {
        const float dx = 0.45f * std::sin(twoPi * freq * u), dy = 0.45f * std::sin(twoPi * freq * v);
        const float length = std::sqrt(dx * dx + dy * dy + 1.0f);
        return Shade{{0.5f + 0.5f * dx / length, 0.5f + 0.5f * dy / length, 0.5f + 0.5f / length}, 1.0f};
    });
    canvas.label(labelFor(name), {0.7f, 0.7f, 0.9f}, {0.3f, 0.3f, 0.9f});
    return canvas.take();
}

Picture paintNoise(const std::string& name, int width, int height) {
    Random random(nameHash(name));
    Picture picture{width, height, 4, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (auto& byte : picture.pixels)
        byte = static_cast<std::uint8_t>(random.next() >> 56);
    return picture;
}

Picture paintFbm(const std::string& name, int width, int height) {
    const auto hash = nameHash(name);
    const auto palette = paletteFor(hash);
    Canvas canvas(width, height, 3);
    canvas.shade([&](float u, float v) {
        const float n = stb_perlin_fbm_noise3(u * 8.0f, v * 8.0f, static_cast<float>(hash & 0xF), 2.0f, 0.5f, 6);
        const float l = std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
        return Shade{mix({l, l, l}, scaled(palette.top, l), 0.2f), 1.0f};
    });
    return canvas.take();
}

Picture paintLensDirt(const std::string& name, int width, int height) {
    Random random(nameHash(name));
    std::vector<float> light(static_cast<std::size_t>(width) * height, 0.03f);
    for (int speck = 0; speck < 80; ++speck) {
        const float cx = random.unit() * width, cy = random.unit() * height;
        const float radius = (0.01f + 0.06f * random.unit()) * width, strength = 0.1f + 0.5f * random.unit();
        for (int y = std::max(0, static_cast<int>(cy - radius)); y < std::min(height, static_cast<int>(cy + radius) + 1); ++y)
            for (int x = std::max(0, static_cast<int>(cx - radius)); x < std::min(width, static_cast<int>(cx + radius) + 1); ++x) {
                const float d = std::hypot(x - cx, y - cy) / radius;
                if (d < 1.0f)
                    light[static_cast<std::size_t>(y) * width + x] += strength * (1.0f - d) * (1.0f - d);
            }
    }
    Canvas canvas(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float l = light[static_cast<std::size_t>(y) * width + x];
            canvas.set(x, y, {l, l * 0.95f, l * 0.85f});
        }
    return canvas.take();
}

// Bright lettering on a clear dark ground: every lit pixel becomes a dot of the closing image.
Picture paintPointCloud(int width, int height) {
    Canvas canvas(width, height, 4);
    const Rgb bright{0.6f, 1.0f, 0.8f};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (const Rect& r : textRects("QM", w * 0.1f, h * 0.06f, w * 0.8f, h * 0.5f))
        canvas.fill(r, bright);
    for (const Rect& r : textRects("THE END", w * 0.1f, h * 0.66f, w * 0.8f, h * 0.26f))
        canvas.fill(r, bright);
    return canvas.take();
}

// Lines of text at the heights of the dot-matrix part's three text bands, and one below them;
// white letters with a half-clear shadow.
Picture paintTextBands(int width, int height) {
    struct Line {
        const char* text;
        float top, bottom;  // fractions of the height from the top
    };
    const Line lines[] = {{"CORVANEL", 0.15f, 0.40f}, {"DOT MATRIX", 0.465f, 0.535f},
                          {"ON YOUR TV", 0.57f, 0.68f}, {"QM 06", 0.78f, 0.90f}};
    Canvas canvas(width, height, 4);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const int offset = std::max(1, width / 200);
    for (const Line& line : lines) {
        const auto rects = textRects(line.text, w * 0.185f, h * line.top, w * 0.8f, h * (line.bottom - line.top));
        for (const Rect& r : rects)
            canvas.fill({r.x0 + offset, r.y0 + offset, r.x1 + offset, r.y1 + offset}, {0, 0, 0}, 0.5f);
        for (const Rect& r : rects)
            canvas.fill(r, {1, 1, 1});
    }
    return canvas.take();
}

// Sprayed paint round a clear window, as a wall of graffiti round a television screen: soft
// blobs of bright colour along the border, and a tag along the bottom.
Picture paintGraffitiFrame(const std::string& name, int width, int height) {
    Random random(nameHash(name));
    std::vector<Rgb> colour(static_cast<std::size_t>(width) * height, Rgb{0, 0, 0});
    std::vector<float> alpha(colour.size(), 0.0f);
    const float border = 0.14f * static_cast<float>(std::min(width, height));
    for (int blob = 0; blob < 600; ++blob) {
        const bool alongTop = random.unit() < 0.5f;
        const bool nearSide = random.unit() < 0.5f;
        const float along = random.unit() * static_cast<float>(alongTop ? width : height);
        const float across = random.unit() * border;
        const float cx = alongTop ? along : (nearSide ? across : static_cast<float>(width) - across);
        const float cy = alongTop ? (nearSide ? across : static_cast<float>(height) - across) : along;
        const float radius = border * (0.15f + 0.35f * random.unit());
        const Rgb paint = fromHsv(random.unit(), 0.8f, 1.0f);
        for (int y = std::max(0, static_cast<int>(cy - radius)); y < std::min(height, static_cast<int>(cy + radius) + 1); ++y)
            for (int x = std::max(0, static_cast<int>(cx - radius)); x < std::min(width, static_cast<int>(cx + radius) + 1); ++x) {
                const float cover = std::clamp(2.0f * (1.0f - std::hypot(x - cx, y - cy) / radius), 0.0f, 1.0f);
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                colour[i] = mix(colour[i], paint, cover);
                alpha[i] = alpha[i] + (1.0f - alpha[i]) * cover;
            }
    }
    Canvas canvas(width, height, 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            canvas.set(x, y, colour[i], alpha[i]);
        }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (const Rect& r : textRects("KORREL", w * 0.3f, h - border * 0.9f, w * 0.4f, border * 0.8f))
        canvas.fill(r, {0.05f, 0.05f, 0.05f});
    return canvas.take();
}

// The title layers of part 0 and the overlay of part 1: words where the show puts them.
struct Lettering {
    const char* name;  // lower-case stem
    const char* text;
    Rect box;          // in thousandths of the width and height, top-down
    Rgb colour;
};

const std::array<Lettering, 5> letterings{{
    {"qm_logo", "QUILLMOTH", {250, 130, 750, 270}, {0.95f, 0.92f, 0.85f}},
    {"qm_logo_presents_1920", "PRESENTS", {400, 310, 600, 370}, {0.55f, 0.8f, 1.0f}},
    // Layer 1 lies a little up and left of layer 0, which shows below it as a shadow.
    {"corvanel_logo_layer01", "CORVANEL", {80, 440, 920, 680}, {1.0f, 0.55f, 0.2f}},
    {"corvanel_logo_layer02", "CORVANEL", {72, 428, 912, 668}, {1.0f, 0.96f, 0.8f}},
    // Near the middle, where part 1's radial blur hardly reaches.
    {"balls_overlay", "LASER BALLS", {320, 330, 680, 400}, {0.9f, 0.95f, 1.0f}},
}};

const Lettering* letteringFor(const std::string& name) {
    for (const Lettering& lettering : letterings)
        if (lowerCase(stem(name)) == lettering.name)
            return &lettering;
    return nullptr;
}

Picture paintLettering(const std::string& name, int width, int height) {
    const Lettering& lettering = *letteringFor(name);
    Canvas canvas(width, height, 4);
    const float w = width / 1000.0f, h = height / 1000.0f;
    const Rect box = lettering.box;
    const auto rects = textRects(lettering.text, box.x0 * w, box.y0 * h, (box.x1 - box.x0) * w, (box.y1 - box.y0) * h);
    const int offset = std::max(2, width / 150);
    for (auto r : rects)
        canvas.fill({r.x0 + offset, r.y0 + offset, r.x1 + offset, r.y1 + offset}, {0, 0, 0}, 0.5f);
    for (const auto& r : rects)
        canvas.fill(r, lettering.colour);
    // An underline that fades out to the right.
    const int lineTop = static_cast<int>(box.y1 * h) + offset * 2;
    for (int x = static_cast<int>(box.x0 * w); x < static_cast<int>(box.x1 * w); ++x)
        canvas.fill({x, lineTop, x + 1, lineTop + offset}, lettering.colour, 1.0f - (x - box.x0 * w) / ((box.x1 - box.x0) * w));
    return canvas.take();
}

Picture paintWheel(int width, int height) {
    Canvas canvas(width, height, 4);
    // Dark, so that part 1 shows it bright once its blend (minus this colour) rises.
    const Rgb steel{0.2f, 0.24f, 0.32f};
    constexpr int spokes = 12;
    const float radius = 0.45f * height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float dx = x + 0.5f - width / 2.0f, dy = y + 0.5f - height / 2.0f;
            const float r = std::hypot(dx, dy) / radius;
            const float sector = twoPi / spokes;
            const float angle = std::fmod(std::atan2(dy, dx) + twoPi + sector / 2, sector) - sector / 2;
            const bool spoke = r > 0.15f && r < 0.85f && std::abs(std::sin(angle)) * r < 0.025f;
            if ((r > 0.85f && r < 1.0f) || r < 0.15f)
                canvas.set(x, y, steel);
            else if (spoke)
                canvas.set(x, y, scaled(steel, 0.8f), 0.7f);
        }
    return canvas.take();
}

// Distance from (u, v) to a rounded rectangle, negative inside; in units of the picture height.
float roundedRectDistance(float u, float v, float aspect, Rect box, float radius, int width, int height) {
    const float cx = (box.x0 + box.x1) * 0.5f / width, cy = (box.y0 + box.y1) * 0.5f / height;
    const float hx = (box.x1 - box.x0) * 0.5f / width * aspect - radius, hy = (box.y1 - box.y0) * 0.5f / height - radius;
    const float qx = std::abs(u - cx) * aspect - hx, qy = std::abs(v - cy) - hy;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Dark plastic around a rounded screen; the screen's edge fades from the bezel into the picture.
Picture paintTvFrame(int width, int height) {
    Canvas canvas(width, height, 4);
    const float aspect = static_cast<float>(width) / height;
    const Rect screen{width * 7 / 100, height * 8 / 100, width * 93 / 100, height * 92 / 100};
    canvas.shade([&](float u, float v) {
        const float d = roundedRectDistance(u, v, aspect, screen, 0.08f, width, height);
        const float rim = std::clamp(1.0f - std::abs(d) / 0.03f, 0.0f, 1.0f);
        const Rgb plastic = scaled(Rgb{0.16f, 0.14f, 0.13f}, 0.7f + 0.6f * v);
        return Shade{mix(plastic, Rgb{0.35f, 0.33f, 0.3f}, rim), std::clamp(1.0f + d / 0.02f, 0.0f, 1.0f)};
    });
    return canvas.take();
}

// Seven bars at 75 % over a grey ramp, on a card with soft edges in the middle of a clear ground.
Picture paintColourBars(int width, int height) {
    static const std::array<Rgb, 7> bars{{{0.75f, 0.75f, 0.75f}, {0.75f, 0.75f, 0.0f}, {0.0f, 0.75f, 0.75f},
                                          {0.0f, 0.75f, 0.0f}, {0.75f, 0.0f, 0.75f}, {0.75f, 0.0f, 0.0f},
                                          {0.0f, 0.0f, 0.75f}}};
    Canvas canvas(width, height, 4);
    const float aspect = static_cast<float>(width) / height;
    const Rect card{width * 12 / 100, height * 10 / 100, width * 88 / 100, height * 90 / 100};
    canvas.shade([&](float u, float v) {
        const float d = roundedRectDistance(u, v, aspect, card, 0.04f, width, height);
        const float across = std::clamp((u - 0.12f) / 0.76f, 0.0f, 0.999f);
        const float down = (v - 0.1f) / 0.8f;
        const Rgb colour = down < 0.75f ? bars[static_cast<std::size_t>(across * 7.0f)] : Rgb{across, across, across};
        return Shade{colour, std::clamp(-d / 0.015f, 0.0f, 1.0f)};
    });
    return canvas.take();
}

// The channel's letters on a half-clear plate, in the top right corner inside the television screen.
Picture paintChannelLogo(const std::string& name, int width, int height) {
    Canvas canvas(width, height, 4);
    const Rect plate{width * 74 / 100, height * 12 / 100, width * 88 / 100, height * 24 / 100};
    canvas.fill(plate, {0.1f, 0.1f, 0.3f}, 0.4f);
    const float w = static_cast<float>(plate.x1 - plate.x0), h = static_cast<float>(plate.y1 - plate.y0);
    for (const Rect& r : textRects(labelFor(name), plate.x0 + 0.1f * w, plate.y0 + 0.15f * h, 0.8f * w, 0.7f * h))
        canvas.fill(r, {1.0f, 0.85f, 0.2f});
    return canvas.take();
}

} // namespace

ImageStyle imageStyleFor(const std::string& fileName) {
    const auto name = lowerCase(stem(fileName));
    if (name == "empty")
        return ImageStyle::Empty;
    if (name == "rgbanoise")
        return ImageStyle::Noise;
    if (name == "fbm2")
        return ImageStyle::Fbm;
    if (name == "ldirt2")
        return ImageStyle::LensDirt;
    if (name == "qmend2")
        return ImageStyle::PointCloud;
    if (letteringFor(fileName))
        return ImageStyle::Lettering;
    if (name == "balls_wheel")
        return ImageStyle::Wheel;
    if (name == "brastel_overlay" || name == "pelk_overlay" || name == "drux_overlay" || name == "speakeroverlay" ||
        name == "dancesceneoverlay")
        return ImageStyle::Caption;
    if (name == "spkr_texts")
        return ImageStyle::Lyrics;
    if (name.rfind("mirrortext", 0) == 0)
        return ImageStyle::Headline;
    if (name.rfind("vu0", 0) == 0 && endsWith(name, "_d"))
        return ImageStyle::MeterSegment;
    if (endsWith(name, "_cone"))
        return ImageStyle::LightCone;
    if (name == "dot-all")
        return ImageStyle::TextBands;
    if (name == "skull-all")
        return ImageStyle::TextAtlas;
    if (name == "skull_d" || name == "skull_ao")
        return ImageStyle::Bone;
    if (name.rfind("tapegreet", 0) == 0)
        return ImageStyle::GreetingCard;
    if (name.rfind("mictext", 0) == 0)
        return ImageStyle::CubeText;
    if (name == "dotmatrix_overlay")
        return ImageStyle::GraffitiFrame;
    if (name == "tv_overlay")
        return ImageStyle::TvFrame;
    if (name == "tv_overlaytest")
        return ImageStyle::ColourBars;
    if (name == "tv_mtv")
        return ImageStyle::ChannelLogo;
    if (name.rfind("1702text_", 0) == 0)
        return ImageStyle::ScreenLetter;
    if (name == "1702_d")
        return ImageStyle::CasePlastic;
    if (name == "danceposes_d")
        return ImageStyle::PoseSheet;
    if (name == "1702_ao" || name == "1702_s" || name == "1702screen_ao" || name == "1702screen_s" || name == "room_ao" ||
        name == "textwhite_d")
        return ImageStyle::EdgeShade;
    if (name == "room_d")
        return ImageStyle::WallPanels;
    // Layers that the show blends by their alpha: overlays, logos, text sheets, cut-outs.
    static const std::array<const char*, 10> overlayWords = {"overlay", "logo", "text", "greet", "wing",
                                                             "element", "wheel", "poses", "-all", "credits_pelk"};
    for (const char* word : overlayWords)
        if (name.find(word) != std::string::npos)
            return ImageStyle::Overlay;
    if (endsWith(name, "_n"))
        return ImageStyle::NormalMap;
    if (endsWith(name, "_s") || endsWith(name, "_ao"))
        return ImageStyle::Grey;
    return ImageStyle::Colour;
}

Picture paintPicture(const std::string& fileName, ImageStyle style, int width, int height) {
    switch (style) {
    case ImageStyle::Colour: return paintColour(fileName, width, height, false);
    case ImageStyle::Grey: return paintColour(fileName, width, height, true);
    case ImageStyle::Overlay: return paintOverlay(fileName, width, height);
    case ImageStyle::NormalMap: return paintNormalMap(fileName, width, height);
    case ImageStyle::Noise: return paintNoise(fileName, width, height);
    case ImageStyle::Fbm: return paintFbm(fileName, width, height);
    case ImageStyle::LensDirt: return paintLensDirt(fileName, width, height);
    case ImageStyle::Empty: return Canvas(width, height, 4).take();
    case ImageStyle::PointCloud: return paintPointCloud(width, height);
    case ImageStyle::Lettering: return paintLettering(fileName, width, height);
    case ImageStyle::Wheel: return paintWheel(width, height);
    // A credits overlay leaves the middle of the picture to the name drawn over it.
    case ImageStyle::Caption: return paintOverlay(fileName, width, height, {0.72f, 0.88f, 0.74f, 0.12f});
    // part 12 lays its mirror overlay over the chosen text image: the text keeps out of its way.
    case ImageStyle::Headline: return paintOverlay(fileName, width, height, {0.06f, 0.22f, 0.08f, 0.12f});
    case ImageStyle::LightCone: return paintLightCone(fileName, width, height);
    case ImageStyle::TextBands: return paintTextBands(width, height);
    case ImageStyle::GraffitiFrame: return paintGraffitiFrame(fileName, width, height);
    case ImageStyle::TvFrame: return paintTvFrame(width, height);
    case ImageStyle::ColourBars: return paintColourBars(width, height);
    case ImageStyle::ChannelLogo: return paintChannelLogo(fileName, width, height);
    case ImageStyle::Lyrics: return paintLyrics(width, height);
    case ImageStyle::MeterSegment: return paintMeterSegment(fileName, width, height);
    case ImageStyle::Bone: return paintBone(fileName, width, height);
    case ImageStyle::TextAtlas: return paintTextAtlas(width, height);
    case ImageStyle::ScreenLetter: return paintScreenLetter(fileName, width, height);
    case ImageStyle::CasePlastic: return paintCasePlastic(width, height);
    case ImageStyle::EdgeShade: return paintEdgeShade(fileName, width, height);
    case ImageStyle::WallPanels: return paintWallPanels(width, height);
    case ImageStyle::GreetingCard: return paintGreetingCard(fileName, width, height);
    case ImageStyle::CubeText: return paintCubeText(fileName, width, height);
    case ImageStyle::PoseSheet: return paintPoseSheet(width, height);
    }
    return {};
}
