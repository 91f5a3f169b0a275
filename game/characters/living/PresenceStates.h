#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// Switches the renderers and colliders of its actor, and those that its used actors hold under
/// the same keys. The two lists are optional.
class PresenceState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<PresenceState> type);

protected:
    void SwitchLists(const Ref<IVariableBlackboard>& blackboard, bool present) const;
    void SwitchOwnCollider(bool present) const;
    void SwitchOwnRenderer(bool present) const;
    Var<RendererCVK::Held> BindOwnRenderer() const { return Bind(_rendererCVK); }
    void SwitchUsedActors(bool present) const;

private:
    void ApplyOperations(const Ref<IVariableBlackboard>& bb, bool present) const;

    std::vector<Ref<ActorCVK>> _usedActors;
    Ref<RendererCVK> _rendererCVK;
    Ref<ListRendererCVK> _renderersOptCVK;
    Ref<ColliderCVK> _characterColliderCVK;
    Ref<ListColliderCVK> _allCollidersOptCVK;
};

/// Vanishes at once.
class InstantDyingType1 : public PresenceState {
public:
    static void Describe(TypeBuilder<InstantDyingType1> type);

private:
    void OnEnter() override;

    Ref<boolCVK> _isBusyDyingCVK;
};

/// Reappears at once.
class InstantRevivingType1 : public PresenceState {
public:
    static void Describe(TypeBuilder<InstantRevivingType1> type);

private:
    void OnEnter() override;

    Ref<boolCVK> _isBusyRevivingCVK;
};

}  // namespace QZ::Game
