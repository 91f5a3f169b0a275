#pragma once

#include "engine/render/Roster.h"

namespace QZ::Vorlund::Engine {

/// The root of an interface, which covers the screen. Its children are drawn in their order.
class Canvas final : public OnRoster<Canvas> {
public:
    static void Describe(TypeBuilder<Canvas> type);

    /// Pixels to a canvas unit: the most with which the reference size fits on the screen.
    float Scale() const;
    /// In canvas units. The pivot is its middle.
    Vector2 Size() const;

    Vector2 referenceSize{540, 960};
    /// A canvas with a higher order is in front.
    int order = 0;

private:
    void WhenEnabled() override;
};

/// Fades and locks its object with all that is below it.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup> type);

    /// At this alpha and below, nothing is drawn.
    static constexpr float FadedOut = 0.01f;

    float alpha = 1;
    /// When false, its controls do not react, but they still take the touch.
    bool interactable = true;
    /// When false, touches pass through to what is behind.
    bool blocksRaycasts = true;
};

}  // namespace QZ::Vorlund::Engine
