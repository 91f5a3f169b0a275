#include "vorlund-core/input/DragDeltaInput.h"

#include "engine/input/Input.h"

namespace QZ::Vorlund::Core {

void DragDeltaInput::Describe(TypeBuilder<DragDeltaInput> type) {
    type.Base<DirectionalInput>()
        .Field("outputFactor", &DragDeltaInput::outputFactor)
        .Field("normalizedFactor", &DragDeltaInput::normalizedFactor);
}

void DragDeltaInput::EachFrame() {
    const Input::Button button = Service<Input>().Pointer();
    const Vector3 pointer(Service<Input>().PointerPosition(), 0);
    if (button.pressed) delta.Reset(pointer);
    isSwiping = button.pressed || (isSwiping && button.held);
    if (isSwiping) WhileTrackingPointer(pointer);
}

void DragDeltaInput::WhileTrackingPointer(Vector3 pointer) {
    delta.SetCurrent(pointer);
    _moved = delta.Difference();
    delta.UpdatePast();
}

}  // namespace QZ::Vorlund::Core
