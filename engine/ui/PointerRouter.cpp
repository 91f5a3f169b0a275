/*
 * Follows the pointer from press to release and tells the objects under it. `Route` runs in the
 * interface phase of a frame and calls `Press`, `Move` or `Release`, which share the current event
 * and the objects that were pressed and may be dragged. Those two are chosen at the press and may
 * differ, as with a button inside a scroll view. Once a drag begins on a different object, the
 * pressed one is let go and gets no click.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

namespace QZ::Vorlund::Engine {

namespace {

template <class Handler>
Ref<GameObject> NearestWith(const Ref<GameObject>& touched) {
    // A handler that is switched off is passed over, and the search goes on up to the next one.
    if (!touched) return nullptr;
    for (const Ref<Handler>& handler : touched->GetComponentsInParent<Handler>()) {
        const Ref<Component> component = handler.template As<Component>();
        if (component->IsActiveAndEnabled()) return component->GetGameObject();
    }
    return nullptr;
}

}  // namespace

PointerRouter::PointerRouter() {
    Service<Input>();
    World::Current().On(FramePhase::Interface, {this, &PointerRouter::Route});
}

Ref<GameObject> PointerRouter::ObjectAt(Vector2 pixel) {
    const std::vector<Layer> layers = Layer::All();
    // The list runs from back to front, so the first hit from its end is the frontmost.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (layer->TakesTouchAt(pixel)) return layer->graphic->GetGameObject();
    }
    return nullptr;
}

template <class Handler>
void PointerRouter::Send(Ref<GameObject> target, void (Handler::*handle)(PointerEventData&)) {
    if (!target) return;
    // A copy, so that `used` stops the later handlers of this event only and does not carry over
    // to the next.
    PointerEventData event = _event;
    for (const Ref<Handler>& handler : target->GetComponents<Handler>()) {
        // Tested just before each call, since an earlier handler may have switched this one off.
        if (event.used || !handler || !handler.template As<Component>()->IsActiveAndEnabled())
            continue;
        Guarded(handler.Target(), [&] { ((*handler).*handle)(event); });
    }
}

void PointerRouter::Route() {
    const Input::Button button = Service<Input>().Pointer();
    const Vector2 position = Service<Input>().PointerPosition();
    if (button.pressed) {
        _event = {position};
        Press();
    } else if (button.held || button.released) {
        if (position != _event.position) Move(position);
        if (button.released) Release();
    }
}

void PointerRouter::Press() {
    const Ref<GameObject> touched = ObjectAt(_pressPosition = _event.position);
    _pressed = NearestWith<IPointerPressHandler>(touched);
    _dragged = NearestWith<IDragHandler>(touched);
    _inside = true;
    Send(_pressed, &IPointerPressHandler::OnPointerDown);
}

void PointerRouter::Move(Vector2 position) {
    // Measured from the press until the drag begins, so slow moves add up. After a press at x =
    // 100, moving to 106 gives 6 and does nothing, 112 gives 12 and starts the drag, and 115 then
    // gives 3.
    _event.delta = position - (_event.dragging ? _event.position : _pressPosition);
    _event.position = position;
    if (_dragged && !_event.dragging && Length(_event.delta) > DragThreshold) {
        _event.dragging = true;
        Send(_dragged, &IDragHandler::OnBeginDrag);
        if (_pressed != _dragged)
            Send(std::exchange(_pressed, {}), &IPointerPressHandler::OnPointerUp);
    }
    if (_event.dragging) Send(_dragged, &IDragHandler::OnDrag);

    const bool inside = IsOverPressed();
    // Sent only on the change from inside to outside, so again if the pointer comes back and
    // leaves once more.
    if (std::exchange(_inside, inside) && !inside)
        Send(_pressed, &IPointerPressHandler::OnPointerExit);
}

void PointerRouter::Release() {
    // Found before the release is sent, because its handler may move or hide the object.
    const bool clicked = IsOverPressed();
    Send(_pressed, &IPointerPressHandler::OnPointerUp);
    if (clicked) Send(_pressed, &IPointerPressHandler::OnPointerClick);
    if (_event.dragging) Send(_dragged, &IDragHandler::OnEndDrag);
    _pressed = _dragged = nullptr;
}

bool PointerRouter::IsOverPressed() const {
    return _pressed && NearestWith<IPointerPressHandler>(ObjectAt(_event.position)) == _pressed;
}

}  // namespace QZ::Vorlund::Engine
