#pragma once

#include "game/characters/animation/AnimationEventRouter.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Watches the player that a blackboard names, from `Begin` to `Stop`.
class AnimationEventDispatcher : public Component, public AnimationEventRouter {
public:
    static void Describe(TypeBuilder<AnimationEventDispatcher> type);

    void Begin() { Watch(_variableBlackboard); }
    void Stop() { StopWatching(); }

private:
    Ref<BaseVariableBlackboard> _variableBlackboard;
};

/// Watches its actor's player while it is entered. It looks at each transition only once.
class AnimationEventDispatcherState : public MonoStateComponent, public AnimationEventRouter {
public:
    static void Describe(TypeBuilder<AnimationEventDispatcherState> type);

protected:
    void OnEnter() override { Watch(GetVariableBlackboard()); }
    void OnExit() override { StopWatching(); }

private:
    void Attach(const Ref<KinemixState>& state) override;

    OrderedSet<Ref<Object>> _registeredKeys;
};

class AnimationEventDispatcherCVK : public CustomVariableKey<Ref<AnimationEventDispatcher>> {};
class AnimationEventDispatcherStateCVK
    : public CustomVariableKey<Ref<AnimationEventDispatcherState>> {};
class AnimationEventDispatcherVBO : public GenericSingularVBO<AnimationEventDispatcherCVK> {};
class AnimationEventDispatcherStateVBO
    : public GenericSingularVBO<AnimationEventDispatcherStateCVK> {};

/// Keeps a dispatcher component watching while it is entered.
class AnimationEventDispatcherActivatorState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<AnimationEventDispatcherActivatorState> type);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    Ref<AnimationEventDispatcherCVK> _dispatcherCVK;
    Ref<AnimationEventDispatcher> _dispatcher;
};

}  // namespace QZ::Game
