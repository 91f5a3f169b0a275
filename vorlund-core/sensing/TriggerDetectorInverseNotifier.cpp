/*
 * Turns a trigger report around: when the TriggerDetector beside it reports a visitor, the
 * visitor's TriggerDetectorInverse is told about this object's own collider. The subscriptions are
 * made at the start, and both directions find their receiver through DetectorOf.
 */
#include "vorlund-core/sensing/TriggerDetectorInverseNotifier.h"

#include "engine/physics/Collider.h"

namespace QZ::Vorlund::Core {

void TriggerDetectorInverseNotifier::Describe(TypeBuilder<TriggerDetectorInverseNotifier> type) {
    type.Base<Component>().Field("_allowedTagList",
                                 &TriggerDetectorInverseNotifier::_allowedTagList);
}

void TriggerDetectorInverseNotifier::WhenStarted() {
    _collider = GetComponent<Collider>();
    TriggerDetector& detector = *GetComponent<TriggerDetector>();
    detector.onTriggerEnter.Add(this, &TriggerDetectorInverseNotifier::OnTriggerEnter);
    detector.onTriggerExit.Add(this, &TriggerDetectorInverseNotifier::OnTriggerExit);
}

void TriggerDetectorInverseNotifier::OnTriggerEnter(const Ref<Collider>& other) {
    if (const auto detector = DetectorOf(other)) detector->NotifyEnter(_collider);
}

void TriggerDetectorInverseNotifier::OnTriggerExit(const Ref<Collider>& other) {
    if (const auto detector = DetectorOf(other)) detector->NotifyExit(_collider);
}

Ref<TriggerDetectorInverse> TriggerDetectorInverseNotifier::DetectorOf(
    const Ref<Collider>& other) const {
    // An empty tag list matches no visitor, unlike in TriggerDetectorList, where it admits every
    // tag. A null result, here or from the lookup below, makes the callers do nothing.
    if (!_allowedTagList.Contains(other->Tag())) return {};
    return other->GetComponent<TriggerDetectorInverse>();
}

}  // namespace QZ::Vorlund::Core
