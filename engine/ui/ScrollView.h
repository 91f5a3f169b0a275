#pragma once

#include "engine/ui/PointerEvents.h"

namespace QZ::Vorlund::Engine {

class RectTransform;

/// A window on a taller rectangle, anchored to its top, that a drag moves up and down. Nothing
/// below it shows or takes a touch outside its own rectangle.
class ScrollView final : public Component, public IDragHandler {
public:
    static void Describe(TypeBuilder<ScrollView> type);

    void OnDrag(PointerEventData& event) override;

    Ref<RectTransform> content;
};

/// Places its active children in centred rows from the top, and makes itself as tall as they are.
class GridLayout final : public Component {
public:
    static void Describe(TypeBuilder<GridLayout> type);

    int columns = 2;
    Vector2 cellSize{100, 100};
    /// Between the cells, and above and below them all.
    Vector2 spacing;

private:
    void EachLateFrame() override;
};

}  // namespace QZ::Vorlund::Engine
