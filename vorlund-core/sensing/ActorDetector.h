#pragma once

#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

class ActorDetectorFilter;
class IActor;
class TriggerDetectorList;

/// While enabled, holds the actors of the objects in a list, which others start and stop. When it
/// is disabled or the list stops, it forgets them without raising exits.
class ActorDetector : public Component {
public:
    static void Describe(TypeBuilder<ActorDetector> type);

    /// Each with the object through which it was detected.
    const OrderedMap<Ref<IActor>, Ref<GameObject>>& DetectedActors() const {
        return _detectedActors;
    }

    void OnUniqueEnter(const Ref<GameObject>& enteredGo);
    void OnUniqueExit(const Ref<GameObject>& exitedGo);
    void OnDetectorStop() { _detectedActors.Clear(); }

    Event<const Ref<IActor>&> onActorEnter;
    Event<const Ref<IActor>&> onActorExit;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<TriggerDetectorList> _triggerDetector;
    std::vector<Ref<ActorDetectorFilter>> _filters;
    OrderedMap<Ref<IActor>, Ref<GameObject>> _detectedActors;
    Subscriptions _subscriptions;
};

class ActorDetectorCVK : public CustomVariableKey<Ref<ActorDetector>> {};

}  // namespace QZ::Vorlund::Core
