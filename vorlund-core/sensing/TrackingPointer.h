#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Names the transform that aim follows in place of this object.
class TrackingPointer : public Component {
public:
    static void Describe(TypeBuilder<TrackingPointer> type);

    Ref<Transform> PointedTransform() const { return _transform; }
    /// The end of the chain of pointers: at a pointer that names nothing, or that would close a
    /// loop, its own transform. A loop is logged as an error.
    Ref<Transform> GetFinal() const;

private:
    Ref<Transform> _transform;
};

}  // namespace QZ::Vorlund::Core
