#pragma once

#include "vorlund-core/foundation/time/Vector3Delta.h"

namespace QZ::Vorlund::Core {

/// Reads a drag whatever the screen's resolution. Each frame its owner calls `CheckForTouch`, then
/// `UpdateDrag`, and reads `DeltaVector`.
class DragInput : public Component {
public:
    static void Describe(TypeBuilder<DragInput> type);

    void CheckForTouch();
    void UpdateDrag();
    /// Whether the last `CheckForTouch` found the pointer pressed.
    bool HasInput() const { return _hasInput; }
    /// Zero in the first frame of a press.
    Vector2 DeltaVector() const;
    /// The last place where the pointer was seen pressed.
    Vector3 InputPosition();

private:
    float _totalReferencePixels = 1000;
    Vector2 _deltaVector;
    bool _hasInput = false;
    Vector3Delta _inputDelta;
    Vector3 _lastInputPosition;
};

}  // namespace QZ::Vorlund::Core
