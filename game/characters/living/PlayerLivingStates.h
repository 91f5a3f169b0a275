#pragma once

#include "game/Namespace.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

class PlayerLivingInitial : public MonoStateComponent {};

/// Switches off the object of the actor's movement transform.
class PlayerDying : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<PlayerDying> type);

private:
    void OnEnter() override;

    Ref<boolCVK> _isBusyDyingCVK;
};

/// Only pulses its flag: it does not undo `PlayerDying`.
class PlayerReviving : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<PlayerReviving> type);

private:
    void OnEnter() override;

    Ref<boolCVK> _isBusyRevivingCVK;
};

}  // namespace QZ::Game
