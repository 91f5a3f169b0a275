#pragma once

#include "vorlund-core/sensing/TriggerDetector.h"

namespace QZ::Vorlund::Core {

/// Tells the `TriggerDetectorInverse` of a visitor with an allowed tag that it has entered or left
/// this object's trigger. It needs a `TriggerDetector` beside it.
class TriggerDetectorInverseNotifier : public Component {
public:
    static void Describe(TypeBuilder<TriggerDetectorInverseNotifier> type);

private:
    void WhenStarted() override;
    void OnTriggerEnter(const Ref<Collider>& other);
    void OnTriggerExit(const Ref<Collider>& other);
    Ref<TriggerDetectorInverse> DetectorOf(const Ref<Collider>& other) const;

    OrderedSet<std::string> _allowedTagList;
    Ref<Collider> _collider;
};

}  // namespace QZ::Vorlund::Core
