#pragma once

#include <map>
#include <memory>

#include "engine/render/Texture.h"

namespace QZ::Vorlund::Engine {

enum class FontStyle { Medium, Bold, Display };

struct Typeface;

/// The Latin-1 letters of one style at one size, painted into a texture. Lengths are pixels.
class Font {
public:
    struct Glyph {
        /// From the pen's place on the baseline.
        Rect box;
        Rect uv;
    };

    Font(const Typeface& face, int pixelSize);

    int PixelSize() const { return _pixelSize; }
    float CapHeight() const { return _glyphs['H'].box.Max().y - Margin; }
    const Glyph& GetGlyph(unsigned char letter) const { return _glyphs[letter]; }
    /// How far the pen moves from one letter to the next, which may be 0 for none.
    float Advance(unsigned char letter, unsigned char next) const;
    const Ref<Texture>& Atlas() const { return _atlas; }

private:
    /// Clear pixels round each letter, so that filtering never reaches its neighbour.
    static constexpr int Margin = 1;

    const Typeface& _face;
    int _pixelSize;
    float _scale;
    std::array<Glyph, 256> _glyphs;
    Ref<Texture> _atlas;
};

/// The service that keeps the fonts in use. They come from the system's Inter typeface.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// Valid until the screen's size changes. Throws when the typeface cannot be read.
    const Font& Get(FontStyle style, float pixelSize);

private:
    std::map<FontStyle, std::unique_ptr<Typeface>> _faces;
    std::map<std::pair<FontStyle, int>, Font> _fonts;
    Vector2Int _screenSize;
};

}  // namespace QZ::Vorlund::Engine
