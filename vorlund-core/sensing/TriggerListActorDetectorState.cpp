/*
 * Turns the comings and goings of objects in a trigger into changes of an actor group. While the
 * state is entered, the list's unique enter and exit events reach `Apply`, which adds, removes or
 * does nothing according to the mode set for that event. Both directions go through the same test
 * of tag and actor.
 */
#include "vorlund-core/sensing/TriggerListActorDetectorState.h"

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/actors/VActorExtension.h"
#include "vorlund-core/actors/objects/TagContainer.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"

namespace QZ::Vorlund::Core {

void TriggerListActorDetectorState::Describe(TypeBuilder<TriggerListActorDetectorState> type) {
    using Self = TriggerListActorDetectorState;
    type.Base<MonoStateComponent>()
        .Field("_triggerDetectorList", &Self::_triggerDetectorList)
        .Field("_requireTagContainer", &Self::_requireTagContainer)
        .Field("_requiredObjectTag", &Self::_requiredObjectTag)
        .Field("_detectionGroup", &Self::_detectionGroup)
        .Field("_enterMode", &Self::_enterMode)
        .Field("_exitMode", &Self::_exitMode);
}

void TriggerListActorDetectorState::OnEnter() {
    _triggerDetectorList->BeginIfNot();
    Listen(_triggerDetectorList, _triggerDetectorList->onUniqueEnter,
           &TriggerListActorDetectorState::OnUniqueEnter);
    Listen(_triggerDetectorList, _triggerDetectorList->onUniqueExit,
           &TriggerListActorDetectorState::OnUniqueExit);
}

void TriggerListActorDetectorState::OnExit() {
    // The subscriptions are still live here, but stopping the list raises only `onStop`, so no
    // removal runs for the objects still inside.
    _triggerDetectorList->StopIfNot();
}

void TriggerListActorDetectorState::Apply(DetectMode mode, const Ref<GameObject>& go) {
    // `Nothing` matches neither line. The modes are independent: with `Nothing` on enter and `Add`
    // on exit, an actor joins the group on leaving the trigger.
    if (mode == DetectMode::Add) TryAddActorFromGO(go);
    if (mode == DetectMode::Remove) TryRemoveActorFromGO(go);
}

Ref<Actor> TriggerListActorDetectorState::AcceptedActor(const Ref<GameObject>& go) const {
    if (_requireTagContainer) {
        const auto container = go->GetComponent<TagContainer>();
        // An object without a container is refused just like one without the tag.
        if (!container || !container->Tags().Contains(_requiredObjectTag)) return {};
    }
    return VActorExtension::GetActor(go).As<Actor>();
}

void TriggerListActorDetectorState::TryAddActorFromGO(const Ref<GameObject>& go) {
    const Ref<Actor> actor = AcceptedActor(go);
    // Two objects that lead to the same actor add it once.
    if (actor && !_detectionGroup->ContainsActor(actor)) _detectionGroup->AddActor(actor);
}

void TriggerListActorDetectorState::TryRemoveActorFromGO(const Ref<GameObject>& go) {
    const Ref<Actor> actor = AcceptedActor(go);
    if (actor && _detectionGroup->ContainsActor(actor)) _detectionGroup->RemoveActor(actor);
}

}  // namespace QZ::Vorlund::Core
