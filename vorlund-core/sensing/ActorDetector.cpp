#include "vorlund-core/sensing/ActorDetector.h"

#include "vorlund-core/actors/VActorExtension.h"
#include "vorlund-core/sensing/ActorDetectorFilter.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"

namespace QZ::Vorlund::Core {

void ActorDetector::Describe(TypeBuilder<ActorDetector> type) {
    type.Base<Component>()
        .Field("_triggerDetector", &ActorDetector::_triggerDetector)
        .Field("_filters", &ActorDetector::_filters);
}

void ActorDetector::WhenEnabled() {
    TriggerDetectorList& list = *_triggerDetector;
    for (const Ref<GameObject>& held : std::vector(list.DetectedObjects())) OnUniqueEnter(held);
    _subscriptions.Add(&list, list.onUniqueEnter, {this, &ActorDetector::OnUniqueEnter});
    _subscriptions.Add(&list, list.onUniqueExit, {this, &ActorDetector::OnUniqueExit});
    _subscriptions.Add(&list, list.onStop, {this, &ActorDetector::OnDetectorStop});
}

void ActorDetector::WhenDisabled() {
    _detectedActors.Clear();
    _subscriptions.Clear();
}

void ActorDetector::OnUniqueEnter(const Ref<GameObject>& enteredGo) {
    // Every unique enter might be expected to count; but an earlier listener may have made the
    // list let go of the object already, and the exit that it raised then has passed us by.
    if (!std::ranges::count(_triggerDetector->DetectedObjects(), enteredGo)) return;
    const Ref<IActor> actor = VActorExtension::GetActor(enteredGo);
    if (!actor || _detectedActors.Contains(actor)) return;
    for (const Ref<ActorDetectorFilter>& filter : _filters) {
        if (!filter->Evaluate(actor)) return;
    }
    _detectedActors.Add(actor, enteredGo);
    onActorEnter.Raise(actor);
}

void ActorDetector::OnUniqueExit(const Ref<GameObject>& exitedGo) {
    // The filters are not asked again here: an actor that no longer passes them would otherwise
    // stay detected after it left, and could not be detected anew, until the detector is reset.
    const Ref<IActor> actor = VActorExtension::GetActor(exitedGo);
    if (_detectedActors.Remove(actor)) onActorExit.Raise(actor);
}

}  // namespace QZ::Vorlund::Core
