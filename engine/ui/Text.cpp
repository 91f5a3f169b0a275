/*
 * Draws text as one quad per visible letter, cut from a font's atlas. The UTF-8 string is first
 * split into lines of Latin-1 letters, and each line is measured before it is drawn, because its
 * start depends on its width. The font is chosen by its size in pixels, so its lengths are turned
 * back into canvas units throughout.
 */
#include "engine/ui/Text.h"

namespace QZ::Vorlund::Engine {

namespace {

constexpr float LineHeight = 1.35f;

using Line = std::vector<unsigned char>;

/// As Latin-1.
std::vector<Line> LinesOf(const std::string& text) {
    std::vector<Line> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = text[i];
        if (byte == '\n') {
            lines.emplace_back();
        } else if (byte < 0x80) {
            lines.back().push_back(byte);
        } else if (byte == 0xC2 || byte == 0xC3) {
            // The lead byte gives the top two bits and the next byte the other six: C3 A9 becomes
            // C0 | 29 = E9, an "é". The second byte matches no branch on its own turn, so it is
            // passed over.
            lines.back().push_back((byte & 3) << 6 | (text[i + 1] & 0x3F));
        } else if (byte > 0xC3) {
            lines.back().push_back('?');
        }
    }
    return lines;
}

}  // namespace

void Text::Describe(TypeBuilder<Text> type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("style", &Text::style)
        .Field("fontSize", &Text::fontSize)
        .Field("spacing", &Text::spacing)
        .Field("alignment", &Text::alignment);
}

void Text::Draw(const Layer& layer, std::vector<OverlayQuad>& quads) const {
    const Font& font = Service<Fonts>().Get(style, fontSize * layer.canvasScale);
    const float unit = fontSize / font.PixelSize();
    const Rect area = layer.placement.rect;
    const std::vector<Line> lines = LinesOf(text);
    const float step = fontSize * LineHeight;
    // Centres the block from the top of the first line's capitals to the last baseline. With a
    // step of 27 and capitals 14 high, two lines have baselines 6.5 above and 20.5 below the
    // centre.
    float baseline = area.Center().y + ((lines.size() - 1) * step - font.CapHeight() * unit) / 2;

    for (const Line& line : lines) {
        // Holds one more entry than the line has letters; the last is the line's width, without
        // spacing after the final letter.
        std::vector<float> pens{0};
        for (std::size_t i = 0; i < line.size(); ++i) {
            const bool last = i + 1 == line.size();
            const float advance = font.Advance(line[i], last ? 0 : line[i + 1]) * unit;
            pens.push_back(pens.back() + advance + (last ? 0 : spacing));
        }
        // Takes none, half or all of the free width, by the order of the enum: 40 spare units move
        // the line by 0, 20 or 40.
        const float left = area.x + (area.width - pens.back()) * static_cast<int>(alignment) / 2;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto& [box, uv] = font.GetGlyph(line[i]);
            if (box.width <= 0) continue;
            // On whole pixels, so that the letter stays sharp.
            const Vector2 pen = layer.placement.ToLocal(
                glm::round(layer.placement.ToScreen({left + pens[i], baseline})));
            const Vector2 corner = pen + box.Min() * unit, size = box.Size() * unit;
            // An element scaled to nothing has no way back from pixels, so there is nothing to
            // draw for any letter.
            if (std::isnan(corner.x)) return;
            quads.push_back(layer.Quad({corner.x, corner.y, size.x, size.y}, font.Atlas(), uv));
        }
        baseline -= step;
    }
}

}  // namespace QZ::Vorlund::Engine
