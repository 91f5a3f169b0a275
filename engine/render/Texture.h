#pragma once

#include "engine/render/Figure.h"

namespace QZ::Vorlund::Engine {

/// A picture that can be drawn. Content gives figures, which are painted when first needed.
class Texture : public DataAsset {
public:
    static void Describe(TypeBuilder<Texture> type);
    /// The caller destroys it.
    static Ref<Texture> Create(Bitmap pixels);

    Vector2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }

    const Bitmap& Pixels();
    /// What is changed through this shows from the next frame that is drawn. Keep the size.
    Bitmap& EditPixels();
    /// Counts the edits.
    int Revision() const { return _revision; }

private:
    friend class Sprite;

    void CheckContent(ValueReader& reader) override;

    Vector2Int _size{64, 64};
    std::vector<Figure> _figures;
    std::optional<Bitmap> _pixels;
    int _revision = 0;
};

/// A texture as the interface shows it: whole, and perhaps with a border that does not stretch.
class Sprite final : public Texture {
public:
    static void Describe(TypeBuilder<Sprite> type);
    /// Shows the whole of another texture. The caller destroys both.
    static Ref<Sprite> Over(const Ref<Texture>& texture, Vector2 pivot = Vector2(0.5f));

    /// What to draw: the sprite itself, unless it was made `Over` a texture.
    Ref<Texture> GetTexture() { return _shown ? _shown : Ref<Texture>(this); }
    /// The width in pixels of the edges that keep their size when the middle stretches.
    float Border() const { return _border; }
    Vector2 Pivot() const { return _pivot; }

private:
    Ref<Texture> _shown;
    float _border = 0;
    Vector2 _pivot{0.5f};
};

}  // namespace QZ::Vorlund::Engine
