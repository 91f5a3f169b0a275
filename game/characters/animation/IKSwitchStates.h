#pragma once

#include "game/characters/animation/IKVariables.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Brings the weight of some solvers to an end value, at once or along a curve, and then finishes.
class IKSwitchState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<IKSwitchState> type);

    bool IsInstant() const { return _isInstant; }

protected:
    explicit IKSwitchState(float endWeight);
    void OnEnter() override;

    /// When set, the solvers are those of the actor in this variable.
    Ref<ActorCVK> _actorCVK;

private:
    void Blend();
    void SetWeights(float weight);
    void Complete();

    std::vector<Ref<IKCVK>> _ikCVKs;
    bool _isInstant = true;
    float _duration = 0;
    /// The weight itself, over the blend's time from 0 to 1.
    AnimationCurve _curve;

    const float _endWeight;
    float _elapsed = 0;
    Ref<IVariableBlackboard> _targetBB;
};

class OnEnterEnableIKState : public IKSwitchState {
public:
    OnEnterEnableIKState() : IKSwitchState(1) {}
};

/// Does nothing, and does not finish, for another actor that is being destroyed.
class OnEnterDisableIKState : public IKSwitchState {
public:
    OnEnterDisableIKState() : IKSwitchState(0) {}

protected:
    void OnEnter() override;
};

}  // namespace QZ::Game
