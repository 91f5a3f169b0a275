#pragma once

#include "engine/ui/Layers.h"

namespace QZ::Vorlund::Engine {

/// Something that fills its object's rectangle. Several on one object are drawn in their order.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic> type);

    virtual void Draw(const Layer& layer, std::vector<OverlayQuad>& quads) const = 0;

    Color color = Colors::White;
    /// When false, touches pass through it.
    bool raycastTarget = true;
};

/// A sprite whose border keeps its size while the middle stretches; without one, a plain colour.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image> type);

    void Draw(const Layer& layer, std::vector<OverlayQuad>& quads) const override;
    float FillAmount() const { return Clamp01(_fillAmount); }
    /// How much of it shows, from the left.
    void SetFillAmount(float amount) { _fillAmount = amount; }

    Ref<Sprite> sprite;
    /// Canvas units to a pixel of the sprite's border.
    float borderScale = 1;

private:
    float _fillAmount = 1;
};

/// A whole texture, stretched.
class RawImage final : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage> type);

    void Draw(const Layer& layer, std::vector<OverlayQuad>& quads) const override;

    Ref<Texture> texture;
};

}  // namespace QZ::Vorlund::Engine
