/*
 * Applies one arithmetic operation to a float in the blackboard of an actor whose collider enters
 * the trigger. A collider passes a tag check, leads to its actor, and the actor may need an extra
 * tag as well. A set of actors already handled keeps the change to once for each entry of this
 * state.
 */
#include "game/combat/melee/TriggerFloatModifyState.h"

#include "engine/physics/Collider.h"
#include "vorlund-core/actors/VActorExtension.h"
#include "vorlund-core/actors/objects/TagContainer.h"
#include "vorlund-core/foundation/collections/KListExtension.h"
#include "vorlund-core/foundation/extensions/KGameObjectExtension.h"

namespace QZ::Game {

void TriggerFloatModifyState::Describe(TypeBuilder<TriggerFloatModifyState> type) {
    using Self = TriggerFloatModifyState;
    type.Base<MonoStateComponent>()
        .Field("_modifiedValueCVK", &Self::_modifiedValueCVK)
        .Field("_modifierValueCVK", &Self::_modifierValueCVK)
        .Field("_defaultModifierValue", &Self::_defaultModifierValue)
        .Field("_triggerTag", &Self::_triggerTag)
        .Field("_triggerDetector", &Self::_triggerDetector)
        .Field("_operation", &Self::_operation)
        .Field("_requireExtraTagOnActor", &Self::_requireExtraTagOnActor)
        .Field("_extraTag", &Self::_extraTag)
        .Field("_extraTags", &Self::_extraTags);
}

void TriggerFloatModifyState::OnEnter() {
    Listen(_triggerDetector, _triggerDetector->onTriggerEnter,
           &TriggerFloatModifyState::OnTriggerDetectorEnter);
    // Forgets the actors of the previous run, so each can be affected once more after the state is
    // entered again.
    _effectedActors.Clear();
}

void TriggerFloatModifyState::OnTriggerDetectorEnter(const Ref<Collider>& other) {
    // This tag is read from the collider's own object, whereas the extra tag is looked for on the
    // actor's object.
    if (other->GetGameObject()->Tag() != _triggerTag) return;
    const Ref<IActor> actor =
        VActorExtension::GetActor(KColliderExtension::GetPointedRootTransform(other));
    // Add stands last because it records the actor and fails for one already there. An actor
    // turned away for lacking the extra tag is not recorded and can try again.
    if (!actor || (_requireExtraTagOnActor && !HasExtraTag(*actor)) || !_effectedActors.Add(actor))
        return;
    // An actor without this variable is left unchanged but stays recorded until the next entry.
    if (Var<float> value; _modifiedValueCVK->TryGet(actor->GetVariableBlackboard(), value))
        value->SetValue(Modified(value->Value()));
}

bool TriggerFloatModifyState::HasExtraTag(const IActor& actor) const {
    const auto container = actor.GetGameObject()->GetComponent<TagContainer>();
    // Either the single tag or any one of the list is enough, and an actor without a container has
    // none.
    return container && (container->Tags().Contains(_extraTag) ||
                         KListExtension::ContainsAny(container->Tags(), _extraTags));
}

float TriggerFloatModifyState::Modified(float value) const {
    // Looked up at each hit, so a modifier changed meanwhile counts for the next actor. The
    // default serves only when there is no variable: one that holds 0 is used as 0.
    const Var<float> variable = BindOptional(_modifierValueCVK);
    return Calculate(value, _operation, variable ? variable->Value() : _defaultModifierValue);
}

}  // namespace QZ::Game
