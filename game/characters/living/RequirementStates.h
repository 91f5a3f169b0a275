#pragma once

#include "game/Namespace.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Condemns its actor when a float changes to a fatal value. It takes no notice of the value that
/// it finds on entry, and never pardons.
class DeathRequirementState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<DeathRequirementState> type);

protected:
    void OnEnter() override;

private:
    virtual bool IsFatal(float value) const = 0;
    void OnHealthDefinerChanged(float newValue);

    Ref<floatCVK> _healthDefinerCVK;
    Ref<boolCVK> _shouldDieCVK;
    Var<bool> _shouldDie;
};

class EnemyDeathRequirementState : public DeathRequirementState {
    bool IsFatal(float value) const override { return value <= 0; }
};

class EnemyOverchargeRequirementState : public DeathRequirementState {
public:
    static void Describe(TypeBuilder<EnemyOverchargeRequirementState> type);

private:
    void OnEnter() override;
    bool IsFatal(float value) const override { return value >= _overchargeValue->Value(); }

    Ref<floatCVK> _overchargeValueCVK;
    Var<float> _overchargeValue;
};

}  // namespace QZ::Game
