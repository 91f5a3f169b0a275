/*
 * Fits the interface to the screen and describes the fields of canvases and their groups. Scale
 * turns the screen's size into pixels per unit, and Size is derived from it, so both follow the
 * screen without stored state.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/Layers.h"
#include "engine/ui/PointerRouter.h"

namespace QZ::Vorlund::Engine {

void Canvas::Describe(TypeBuilder<Canvas> type) {
    type.Base<Component>()
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("order", &Canvas::order);
}

float Canvas::Scale() const {
    // The lower bound of 1 keeps a reference size of 0 from dividing by zero. A screen of 1080 by
    // 2400 against 540 by 960 gives 2 and 2.5, and the smaller one lets both sides fit.
    const Vector2 fits = Vector2(Screen::Size()) / glm::max(referenceSize, 1.0f);
    return std::min(fits.x, fits.y);
}

Vector2 Canvas::Size() const {
    return Vector2(Screen::Size()) / Scale();
}

void Canvas::WhenEnabled() {
    OnRoster::WhenEnabled();
    // The results are dropped: these calls are here so that the painter and the pointer router
    // exist once a canvas does.
    Service<LayerPainter>();
    Service<PointerRouter>();
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup> type) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace QZ::Vorlund::Engine
