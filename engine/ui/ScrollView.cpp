/*
 * Moves a scroll view's content with a drag and arranges children in a grid. The two can work
 * together: a grid sets its own height in each late frame, and the scroll view reads the content's
 * height to find how far it may go.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"

namespace QZ::Vorlund::Engine {

void ScrollView::Describe(TypeBuilder<ScrollView> type) {
    type.Base<Component>().Field("content", &ScrollView::content);
}

void ScrollView::OnDrag(PointerEventData& event) {
    const Placement window = Placement::Of(*GetTransform());
    const float moved = window.ToLocal(window.origin + event.delta).y;
    // Content 500 tall in a window of 300 hides 200, so its position stays from 0 to 200. Content
    // that fits stays at 0.
    const float hidden = std::max(content->Size().y - window.rect.height, 0.0f);
    // A window scaled to nothing gives no finite distance, which must not get into the position.
    if (std::isfinite(moved)) content->position.y = Clamp(content->position.y + moved, 0, hidden);
}

void GridLayout::Describe(TypeBuilder<GridLayout> type) {
    type.Base<Component>()
        .Field("columns", &GridLayout::columns)
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing);
}

void GridLayout::EachLateFrame() {
    const int perRow = std::max(columns, 1);
    const Vector2 pitch = cellSize + spacing;
    int count = 0;
    for (Transform* child = GetTransform()->FirstChild(); child; child = child->NextSibling()) {
        const auto cell = child->GetComponent<RectTransform>();
        if (!cell || !child->GetGameObject()->ActiveSelf()) continue;
        cell->anchor = Anchor::Top;
        cell->size = cellSize;
        // Columns are centred on the top anchor: three of them sit at -1, 0 and 1 pitches. A short
        // last row still fills from the left.
        cell->position = {(count % perRow - (perRow - 1) / 2.0f) * pitch.x,
                          -(count / perRow) * pitch.y - spacing.y};
        ++count;
    }
    // Rounds up: 5 cells in 2 columns take 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    GetComponent<RectTransform>()->size.y = rows * pitch.y + spacing.y;
}

}  // namespace QZ::Vorlund::Engine
