/*
 * Lays a rectangle out from its anchor, position and size, and answers questions about its place
 * on the screen. `AreaWithin` and `Pivot` hold the layout rules, which `Placement` applies on its
 * way down the tree. Sizes and screen positions are then read back from a fresh `Placement`, so
 * they follow changes at once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"

namespace QZ::Vorlund::Engine {

void RectTransform::Describe(TypeBuilder<RectTransform> type) {
    type.Base<Component>()
        .Field("anchor", &RectTransform::anchor)
        .Field("position", &RectTransform::position)
        .Field("size", &RectTransform::size);
}

Vector2 RectTransform::Pivot() const {
    switch (anchor) {
        case Anchor::BottomEdge:
            return {0.5f, 0};
        case Anchor::TopEdge:
            return {0.5f, 1};
        case Anchor::Fill:
            return {0.5f, 0.5f};
        default:
            // The first nine anchors form a grid, counted by rows from the bottom left: `TopLeft`
            // is 6, so 6 % 3 = 0 and 6 / 3 = 2 give (0, 1). This depends on the order of the enum.
            return Vector2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2.0f;
    }
}

Rect RectTransform::AreaWithin(const Rect& parent) const {
    // Each comparison gives 1 or 0. In a parent 400 wide, `Fill` with a size of -20 is 380 wide,
    // which leaves 10 on each side.
    const Vector2 stretch(anchor >= Anchor::BottomEdge, anchor == Anchor::Fill);
    const Vector2 extent = glm::max(parent.Size() * stretch + size, 0.0f);
    const Vector2 corner = parent.Min() + (parent.Size() - extent) * Pivot() + position;
    return {corner.x, corner.y, extent.x, extent.y};
}

Vector2 RectTransform::Size() const {
    return Placement::Of(*GetTransform()).rect.Size();
}

void RectTransform::SetSize(Vector2 wanted) {
    // With the size at zero, `Size` returns just the stretched part. For a wanted 380 in a stretch
    // of 400, the new size is -20.
    size = {};
    size = wanted - Size();
}

void RectTransform::SetScreenPosition(Vector2 pixel) {
    const Placement parent = Placement::Of(*GetTransform()->Parent());
    position += parent.ToLocal(pixel) - parent.ToLocal(Placement::Of(*GetTransform()).origin);
}

Rect RectTransform::ScreenRect() const {
    return Placement::Of(*GetTransform()).ScreenRect();
}

bool RectTransform::IsVisible() const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return false;
    // 1 or 0, so an inactive object counts as fully transparent.
    float alpha = GetGameObject()->ActiveInHierarchy();
    for (const Ref<CanvasGroup>& group : GetComponentsInParent<CanvasGroup>()) {
        alpha *= Clamp01(group->alpha);
    }
    return alpha > CanvasGroup::FadedOut;
}

bool RectTransform::TakesTouches() const {
    const auto blocks = [](const Ref<CanvasGroup>& group) { return group->blocksRaycasts; };
    return std::ranges::all_of(GetComponentsInParent<CanvasGroup>(), blocks);
}

}  // namespace QZ::Vorlund::Engine
