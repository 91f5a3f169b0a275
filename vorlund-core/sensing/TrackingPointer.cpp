#include "vorlund-core/sensing/TrackingPointer.h"

namespace QZ::Vorlund::Core {

void TrackingPointer::Describe(TypeBuilder<TrackingPointer> type) {
    type.Base<Component>().Field("_transform", &TrackingPointer::_transform);
}

// A pointer whose transform is unset, or has been destroyed, might be expected to give nothing.
// Whoever tracks the result would then have nothing to follow, so the pointer stands for itself.
Ref<Transform> TrackingPointer::GetFinal() const {
    std::vector<const TrackingPointer*> chain{this};
    while (const Ref<Transform> pointed = chain.back()->_transform) {
        const TrackingPointer* next = pointed->GetComponent<TrackingPointer>().Get();
        if (!next) return pointed;
        if (std::ranges::count(chain, next)) {
            Log::Error("The chain of tracking pointers leads back to " + next->LogLabel(), this);
            break;
        }
        chain.push_back(next);
    }
    return chain.back()->GetTransform();
}

}  // namespace QZ::Vorlund::Core
