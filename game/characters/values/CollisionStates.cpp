#include "game/characters/values/CollisionStates.h"

#include "engine/physics/Collider.h"
#include "vorlund-core/actors/VActorExtension.h"
#include "vorlund-core/actors/objects/TagContainer.h"

namespace QZ::Game {

void CollidedActorState::Describe(TypeBuilder<CollidedActorState> type) {
    type.Base<MonoStateComponent>()
        .Field("_collisionDetectorCVK", &CollidedActorState::_collisionDetectorCVK)
        .Field("_requireTagContainer", &CollidedActorState::_requireTagContainer)
        .Field("_requiredTag", &CollidedActorState::_requiredTag);
}

void CollidedActorState::OnEnter() {
    const Ref<CollisionDetector> detector = Bind(_collisionDetectorCVK)->Value();
    Listen(detector, detector->onCollisionEnter, &CollidedActorState::OnCollisionDetectorEnter);
}

void CollidedActorState::OnCollisionDetectorEnter(const Collision& collision) {
    if (_requireTagContainer) {
        const auto tags = collision.collider->GetComponent<TagContainer>();
        if (!tags || !tags->Tags().Contains(_requiredTag)) return;
    }
    if (const Ref<IActor> hit = VActorExtension::GetActor(collision.collider)) OnActorHit(*hit);
}

void OnCollisionEnterAddFloatValue::Describe(TypeBuilder<OnCollisionEnterAddFloatValue> type) {
    type.Base<CollidedActorState>()
        .Field("_addedFloatCVK", &OnCollisionEnterAddFloatValue::_addedFloatCVK)
        .Field("_value", &OnCollisionEnterAddFloatValue::_value);
}

void OnCollisionEnterAddFloatValue::OnEnter() {
    _addedFloat = Bind(_addedFloatCVK);
    CollidedActorState::OnEnter();
}

void OnCollisionEnterAddFloatValue::OnActorHit(IActor& hit) {
    if (const Var<float> added = _addedFloatCVK->Get(hit.GetVariableBlackboard()))
        added->SetValue(added->Value() + _value);
}

void OnCollisionEnterSetBoolValueState::Describe(
    TypeBuilder<OnCollisionEnterSetBoolValueState> type) {
    type.Base<MonoStateComponent>()
        .Field("_collisionDetectorCVK", &OnCollisionEnterSetBoolValueState::_collisionDetectorCVK)
        .Field("_booleanCVK", &OnCollisionEnterSetBoolValueState::_booleanCVK);
}

void OnCollisionEnterSetBoolValueState::OnEnter() {
    _boolean = Bind(_booleanCVK);
    const Ref<CollisionDetector> detector = Bind(_collisionDetectorCVK)->Value();
    Listen(detector, detector->onCollisionEnter, &OnCollisionEnterSetBoolValueState::Raise);
}

}  // namespace QZ::Game
