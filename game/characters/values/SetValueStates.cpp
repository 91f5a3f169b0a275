/*
 * Writes preset values at a state's entry: a bool, a list of floats, or colliders added to a
 * shared set. Each target is bound at the moment it is written and no binding is kept in a field.
 */
#include "game/characters/values/SetValueStates.h"

#include "engine/physics/Collider.h"

namespace QZ::Game {

void SetBoolState::Describe(TypeBuilder<SetBoolState> type) {
    type.Base<MonoStateComponent>()
        .Field("_booleanCVK", &SetBoolState::_booleanCVK)
        .Field("_value", &SetBoolState::_value);
}

void OnEnterSetBoolState::OnEnter() {
    // The write comes before the finish, so whatever reacts to the finish already finds the new
    // value.
    Write();
    Finish();
}

void OnEnterSetFloatState::Describe(TypeBuilder<OnEnterSetFloatState> type) {
    type.Base<MonoStateComponent>().Field("_floats", &OnEnterSetFloatState::_floats,
                                          &ReadKeyValues<floatCVK::Field>);
}

void OnEnterSetFloatState::OnEnter() {
    // Entries are written in list order: if a key occurs twice, the later value stays. An empty
    // list writes nothing.
    for (const floatCVK::Field& field : _floats) Bind(field.Key)->SetValue(field.Value);
}

void OnEnterAddColliderState::Describe(TypeBuilder<OnEnterAddColliderState> type) {
    type.Base<MonoStateComponent>()
        .Field("_colliderSetCVK", &OnEnterAddColliderState::_colliderSetCVK)
        .Field("_colliders", &OnEnterAddColliderState::_colliders);
}

void OnEnterAddColliderState::OnEnter() {
    // The colliders go into the set that the variable already holds. The variable itself is not
    // set, so other holders of that set see the additions.
    const SharedSet<Ref<Collider>> set = Bind(_colliderSetCVK)->Value();
    for (const Ref<Collider>& collider : _colliders) set->Add(collider);
}

}  // namespace QZ::Game
