/*
 * Measures a drag from the primary pointer and scales it to a reference size when it is read.
 */
#include "vorlund-core/input/DragInput.h"

#include "vorlund-core/input/PrimaryPointer.h"

namespace QZ::Vorlund::Core {

void DragInput::Describe(TypeBuilder<DragInput> type) {
    type.Base<Component>()
        .Field("_totalReferencePixels", &DragInput::_totalReferencePixels)
        .Method("HasInput", &DragInput::HasInput);
}

void DragInput::CheckForTouch() {
    const bool wasTouching = std::exchange(_hasInput, PrimaryPointer::Position().has_value());
    // Only a new press resets: lifting at x 200 and pressing at 700 must not count as a drag of
    // 500.
    if (_hasInput && !wasTouching) _inputDelta.Reset(InputPosition());
}

void DragInput::UpdateDrag() {
    if (_hasInput) _inputDelta.SetCurrent(InputPosition());
    // With no touch the current position is left as it was, equal to the past one, so the movement
    // falls to zero.
    _deltaVector = _inputDelta.Difference();
    _inputDelta.UpdatePast();
}

Vector2 DragInput::DeltaVector() const {
    return _deltaVector * PrimaryPointer::ScaleTo(_totalReferencePixels);
}

Vector3 DragInput::InputPosition() {
    if (const auto position = PrimaryPointer::Position()) _lastInputPosition = {*position, 0};
    return _lastInputPosition;
}

}  // namespace QZ::Vorlund::Core
