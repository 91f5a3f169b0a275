/*
 * Makes an actor vanish or reappear by switching its renderers and colliders, then pulses the busy
 * flag to report that it is done. Its own single parts are found through Bind, while the lists and
 * the parts of used actors are looked up in a given blackboard, where a missing entry is passed
 * over. Dying and reviving share these steps and differ in the order and in the value they pass.
 */
#include "game/characters/living/PresenceStates.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/characters/living/Pulse.h"
#include "vorlund-core/sensing/ColliderHandler.h"

namespace QZ::Game {

namespace {

/// Nothing, in silence, when the key is not set or the blackboard lacks it.
template <class Key>
typename Key::Held Held(const Ref<Key>& key, const Ref<IVariableBlackboard>& blackboard) {
    Var<typename Key::Held> variable;
    return key && key->TryGet(blackboard, variable) ? variable->Value() : nullptr;
}

// Ignores an empty reference, so callers can pass on whatever a lookup gave them.
void Switch(const Ref<Component>& component, bool present) {
    if (component) component->SetEnabled(present);
}

/// A handler also tells the detectors.
void SwitchThroughHandler(const Ref<Collider>& collider, bool present) {
    const Ref<ColliderHandler> handler = collider->GetComponent<ColliderHandler>();
    if (!handler) return Switch(collider, present);
    present ? handler->EnableColliders() : handler->DisableColliders();
}

}  // namespace

void PresenceState::Describe(TypeBuilder<PresenceState> type) {
    type.Base<MonoStateComponent>()
        .Field("_usedActors", &PresenceState::_usedActors)
        .Field("_rendererCVK", &PresenceState::_rendererCVK)
        .Field("_renderersOptCVK", &PresenceState::_renderersOptCVK)
        .Field("_characterColliderCVK", &PresenceState::_characterColliderCVK)
        .Field("_allCollidersOptCVK", &PresenceState::_allCollidersOptCVK);
}

void PresenceState::SwitchLists(const Ref<IVariableBlackboard>& blackboard, bool present) const {
    if (const auto renderers = Held(_renderersOptCVK, blackboard)) {
        for (const auto& renderer : *renderers) Switch(renderer, present);
    }
    if (const auto colliders = Held(_allCollidersOptCVK, blackboard)) {
        // Loops over a copy, because a handler tells others of the switch, and a reaction that
        // changes the list would break a loop over the original.
        for (const auto& collider : std::vector(*colliders))
            SwitchThroughHandler(collider, present);
    }
}

// Switches the collider directly, without going through a handler as the list does.
void PresenceState::SwitchOwnCollider(bool present) const {
    if (const auto collider = Bind(_characterColliderCVK)) Switch(collider->Value(), present);
}

void PresenceState::SwitchOwnRenderer(bool present) const {
    if (const auto renderer = Bind(_rendererCVK)) Switch(renderer->Value(), present);
}

void PresenceState::SwitchUsedActors(bool present) const {
    // Each key must lead to an actor, as neither the variable nor its value is tested. What that
    // actor lacks is skipped.
    for (const auto& key : _usedActors)
        ApplyOperations(Bind(key)->Value()->GetVariableBlackboard(), present);
}

void PresenceState::ApplyOperations(const Ref<IVariableBlackboard>& bb, bool present) const {
    SwitchLists(bb, present);
    Switch(Held(_characterColliderCVK, bb), present);
    Switch(Held(_rendererCVK, bb), present);
}

void InstantDyingType1::Describe(TypeBuilder<InstantDyingType1> type) {
    type.Base<PresenceState>().Field("_isBusyDyingCVK", &InstantDyingType1::_isBusyDyingCVK);
}

void InstantDyingType1::OnEnter() {
    SwitchLists(GetVariableBlackboard(), false);
    SwitchOwnCollider(false);
    SwitchOwnRenderer(false);
    SwitchUsedActors(false);
    // Pulsed last, so that listeners find everything switched off.
    Pulse(Bind(_isBusyDyingCVK));
}

void InstantRevivingType1::Describe(TypeBuilder<InstantRevivingType1> type) {
    type.Base<PresenceState>().Field("_isBusyRevivingCVK",
                                     &InstantRevivingType1::_isBusyRevivingCVK);
}

void InstantRevivingType1::OnEnter() {
    Log::Info("Reviving...", this);
    SwitchOwnCollider(true);
    SwitchLists(GetVariableBlackboard(), true);
    SwitchUsedActors(true);
    // The variable is fetched before the pulse but read after it, so a renderer that a listener
    // puts there is the one switched on. Until then the actor's own renderer stays off, unless the
    // list holds it too, while colliders and used actors are already back.
    const Var<Ref<Renderer>> renderer = BindOwnRenderer();
    Pulse(Bind(_isBusyRevivingCVK));
    if (renderer) Switch(renderer->Value(), true);
}

}  // namespace QZ::Game
