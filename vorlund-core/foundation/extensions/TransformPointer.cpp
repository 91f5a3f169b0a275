/*
 * Follows chains of pointers from one transform to another, and keeps a follower at its target's
 * place frame by frame.
 */
#include "vorlund-core/foundation/extensions/TransformPointer.h"

#include "vorlund-core/foundation/extensions/KTransformExtension.h"

namespace QZ::Vorlund::Core {

void TransformPointer::Describe(TypeBuilder<TransformPointer> type) {
    type.Base<Component>().Field("_pointedTransform", &TransformPointer::_pointedTransform);
}

Ref<Transform> TransformPointer::GetFinal() const {
    std::vector<const TransformPointer*> passed;
    const TransformPointer* pointer = this;
    while (const auto next = pointer->_pointedTransform->GetComponent<TransformPointer>()) {
        // The current pointer is noted before the test, so one that leads to itself is caught as
        // well. For A to B to A, starting at A, the walk stops at B and returns the transform that
        // B points to, which is A's.
        passed.push_back(pointer);
        if (std::ranges::count(passed, next.Get())) {
            Log::Error("The chain of transform pointers loops", GetGameObject());
            break;
        }
        pointer = next.Get();
    }
    return pointer->_pointedTransform;
}

void TransformFollower::Describe(TypeBuilder<TransformFollower> type) {
    type.Base<Component>().Field("Target", &TransformFollower::Target);
}

void TransformFollower::EachFrame() {
    if (Target) KTransformExtension::Teleport(GetTransform(), Target);
}

}  // namespace QZ::Vorlund::Core
