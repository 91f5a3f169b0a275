#pragma once

// States that write a value as they are entered or left.
#include "game/Namespace.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

class SetBoolState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<SetBoolState> type);

protected:
    void Write() { Bind(_booleanCVK)->SetValue(_value); }

private:
    Ref<boolCVK> _booleanCVK;
    bool _value = false;
};

/// The only one here that finishes.
class OnEnterSetBoolState : public SetBoolState {
    void OnEnter() override;
};

class OnExitSetBoolState : public SetBoolState {
    void OnExit() override { Write(); }
};

class OnEnterSetFloatState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<OnEnterSetFloatState> type);

private:
    void OnEnter() override;

    std::vector<floatCVK::Field> _floats;
};

/// The colliders stay in the set after the exit.
class OnEnterAddColliderState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<OnEnterAddColliderState> type);

private:
    void OnEnter() override;

    Ref<HashSetColliderCVK> _colliderSetCVK;
    std::vector<Ref<Collider>> _colliders;
};

}  // namespace QZ::Game
