#pragma once

#include "engine/ui/Fonts.h"
#include "engine/ui/Graphic.h"

namespace QZ::Vorlund::Engine {

enum class TextAlignment { Left, Center, Right };

/// Lines of text, halfway up their rectangle. A line ends only at "\n".
class Text final : public Graphic {
public:
    static void Describe(TypeBuilder<Text> type);

    void Draw(const Layer& layer, std::vector<OverlayQuad>& quads) const override;

    /// UTF-8. What is beyond Latin-1 shows as "?".
    std::string text;
    FontStyle style = FontStyle::Bold;
    /// These two are in canvas units; the spacing is added between letters.
    float fontSize = 24;
    float spacing = 0;
    TextAlignment alignment = TextAlignment::Center;
};

}  // namespace QZ::Vorlund::Engine
