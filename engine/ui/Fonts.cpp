/*
 * Reads typefaces from disk and renders their letters into one atlas for each style and pixel
 * size. Fonts::Get loads a typeface on first use and keeps it, while the rendered fonts last until
 * the screen changes its size. A Font keeps a reference to its typeface for the advances, so the
 * typeface has to outlive it.
 */
#include "engine/ui/Fonts.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <sstream>

#include "engine/render/Screen.h"

namespace QZ::Vorlund::Engine {

namespace {

constexpr const char* Folder = "/usr/share/fonts/opentype/inter/";
constexpr const char* Files[] = {"Inter-Medium.otf", "Inter-Bold.otf",
                                 "InterDisplay-BlackItalic.otf"};
constexpr int LargestSize = 200;

}  // namespace

// stbtt_InitFont keeps a pointer into the bytes instead of copying them, so file must live as long
// as info and stay unchanged. A copied Typeface would still point into the original's bytes.
struct Typeface {
    explicit Typeface(const std::string& path) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        file = bytes.str();
        const auto* data = reinterpret_cast<const unsigned char*>(file.data());
        // A missing file leaves the string empty, which is caught before the library looks at the
        // data.
        if (file.empty() || !stbtt_InitFont(&info, data, 0)) {
            throw std::runtime_error("Cannot read the font " + path +
                                     "; is fonts-inter installed?");
        }
    }

    std::string file;
    stbtt_fontinfo info;
};

// Works in two passes, because the height of the atlas is known only after the letters have been
// placed. The first pass sets the rectangles, the second draws the ink into them.
Font::Font(const Typeface& face, int pixelSize)
    : _face(face),
      _pixelSize(pixelSize),
      _scale(stbtt_ScaleForMappingEmToPixels(&face.info, pixelSize)) {
    // Shelves from the bottom up. For now, `uv` is in pixels.
    Vector2Int size(12 * (pixelSize + 2 * Margin), 0), pen;
    for (int letter = ' '; letter < 256; ++letter) {
        int left, top, right, bottom;
        stbtt_GetCodepointBitmapBox(&face.info, letter, _scale, _scale, &left, &top, &right,
                                    &bottom);
        // Letters without ink, such as the space, and control codes get no place. The second pass
        // knows them by a uv width of 0.
        if (left == right || (letter >= 0x7F && letter < 0xA0)) continue;
        const int width = right - left + 2 * Margin, height = bottom - top + 2 * Margin;
        // A letter that does not fit starts a new shelf above the tallest one so far.
        if (pen.x + width > size.x) pen = {0, size.y};
        // The library's y points down and here it points up, so the lower edge is the negated
        // bottom: with bottom = 3 it lies 3 pixels plus the margin below the baseline.
        _glyphs[letter] = {Rect(left - Margin, -bottom - Margin, width, height),
                           Rect(pen.x, pen.y, width, height)};
        pen.x += width;
        size.y = std::max(size.y, pen.y + height);
    }

    // The colour is white everywhere, and the shape is in alpha alone.
    Bitmap atlas(size, {255, 255, 255, 0});
    for (int letter = ' '; letter < 256; ++letter) {
        Rect& uv = _glyphs[letter].uv;
        if (uv.width == 0) continue;
        const Vector2Int corner = Vector2Int(uv.Min()) + Margin;
        const Vector2Int extent = Vector2Int(uv.Size()) - 2 * Margin;
        std::vector<unsigned char> ink(extent.x * extent.y);
        stbtt_MakeCodepointBitmap(&face.info, ink.data(), extent.x, extent.y, extent.x, _scale,
                                  _scale, letter);
        for (int i = 0; i < std::ssize(ink); ++i) {
            // The library writes the top row first, while the atlas counts from the bottom, so row
            // 0 goes to the highest line of the letter.
            atlas.At(corner.x + i % extent.x, corner.y + extent.y - 1 - i / extent.x).a = ink[i];
        }
        // Turns pixels into shares of the atlas. This comes last, as the corner and extent above
        // still need pixels.
        uv = {uv.x / size.x, uv.y / size.y, uv.width / size.x, uv.height / size.y};
    }
    _atlas = Texture::Create(std::move(atlas));
}

// A next of 0 means that no letter follows, so there is no kerning. The sum is in the font's own
// units until it is scaled.
float Font::Advance(unsigned char letter, unsigned char next) const {
    int advance;
    stbtt_GetCodepointHMetrics(&_face.info, letter, &advance, nullptr);
    if (next) advance += stbtt_GetCodepointKernAdvance(&_face.info, letter, next);
    return advance * _scale;
}

Fonts::Fonts() = default;
// Defined here, where Typeface is complete, since destroying the pointers in _faces needs that.
Fonts::~Fonts() = default;

// A change of the screen's size destroys the fonts and their atlases, so a reference from an
// earlier call must not be kept across it.
const Font& Fonts::Get(FontStyle style, float pixelSize) {
    if (std::exchange(_screenSize, Screen::Size()) != Screen::Size()) {
        for (const auto& [key, font] : _fonts) Destroy(font.Atlas());
        _fonts.clear();
    }
    std::unique_ptr<Typeface>& face = _faces[style];
    if (!face) face = std::make_unique<Typeface>(std::string(Folder) + Files[int(style)]);
    // Rounding lets close sizes share an atlas. A request for 250 gets the font of 200, and one
    // for 0.3 the font of 1.
    const int size = std::clamp(RoundToInt(pixelSize), 1, LargestSize);
    // Builds a Font only when there is none yet for this style and size.
    return _fonts.try_emplace({style, size}, *face, size).first->second;
}

}  // namespace QZ::Vorlund::Engine
