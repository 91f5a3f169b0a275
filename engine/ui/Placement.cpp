/*
 * Works out where elements are on the screen by carrying an origin and two axes down the tree.
 * Each step lays the element out in its parent's rectangle, then applies its own shift, turn and
 * scale about the pivot. A canvas, or an object with no parent, starts again from the whole
 * screen.
 */
#include "engine/ui/Placement.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QZ::Vorlund::Engine {

namespace {

// 1920 by 1080 pixels at scale 2 give a rectangle of 960 by 540 units from (-480, -270), with its
// origin at pixel (960, 540).
Placement WholeScreen(float scale) {
    const Vector2 pixels = Screen::Size(), size = pixels / scale;
    return {{-size.x / 2, -size.y / 2, size.x, size.y}, pixels / 2.0f, {scale, 0}, {0, scale}};
}

}  // namespace

Placement Placement::Of(const Transform& element) {
    const Ref<Transform> parent = element.Parent();
    return Of(element, parent ? Of(*parent) : WholeScreen(1));
}

Placement Placement::Of(const Transform& element, const Placement& parent) {
    if (const auto canvas = element.GetComponent<Canvas>()) return WholeScreen(canvas->Scale());

    const auto layout = element.GetComponent<RectTransform>();
    const Rect area = layout ? layout->AreaWithin(parent.rect) : parent.rect;
    const Vector2 pivot = area.Min() + area.Size() * (layout ? layout->Pivot() : Vector2(0.5f));
    // Depth is dropped after the turn, so an element turned about its upright axis looks narrower.
    const auto axis = [&](Vector3 local) {
        const Vector3 turned = element.LocalRotation() * (local * element.LocalScale());
        return parent.xAxis * turned.x + parent.yAxis * turned.y;
    };
    return {{area.x - pivot.x, area.y - pivot.y, area.width, area.height},
            parent.ToScreen(pivot + Vector2(element.LocalPosition())),
            axis(Axis::Right),
            axis(Axis::Up)};
}

Vector2 Placement::ToLocal(Vector2 pixel) const {
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    const Vector2 offset = pixel - origin;
    // Solves offset = xAxis * x + yAxis * y. With axes (2, 0) and (0, 2), an offset of (10, 6)
    // gives (20, 12) / 4 = (5, 3).
    return Vector2(cross(offset, yAxis), cross(xAxis, offset)) / cross(xAxis, yAxis);
}

Rect Placement::ScreenRect() const {
    const Vector2 size = glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height);
    const Vector2 corner = ToScreen(rect.Center()) - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace QZ::Vorlund::Engine
