#pragma once

#include "game/Namespace.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// A state that works on an attacker's combo: its moves, which of them is current, whether to
/// attack at all, and the trigger that asks for the next one.
class ComboState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ComboState> type);

protected:
    void OnEnter() override;
    /// Wraps round at the end of the list.
    void AdvanceMove();

    Ref<boolCVK> _ableToAttackCVK, _nextAttackTriggerCVK;
    Ref<ListGameObjectCVK> _movesCVK;
    Ref<intCVK> _currentMoveIndexCVK;
    Var<bool> _ableToAttack, _nextAttackTrigger;
    Var<SharedList<Ref<GameObject>>> _moves;
    Var<int> _currentMoveIndex;
};

// clang-format off
class MoveExecutorVBO : public RowOverrider<
    Blank<boolCVK, "CanReceiveNextAttackCVK">,
    Blank<boolCVK, "AbleToAttackEnemyCVK">,
    Blank<boolCVK, "NextAttackTriggerCVK">,
    Preset<ListGameObjectCVK, "MovesCVK">,
    Preset<intCVK, "CurrentMoveIndexCVK">> {};

class ContinuousAttackActorVBO : public RowOverrider<
    Preset<boolCVK, "CanReceiveNextAttackCVK">,
    Blank<boolCVK, "NextAttackTriggerCVK">,
    Preset<ListGameObjectCVK, "MovesCVK">,
    Preset<intCVK, "CurrentMoveIndexCVK">,
    Preset<Vector3CVK, "AttackDirectionCVK">> {};
// clang-format on

}  // namespace QZ::Game
