#pragma once

#include "game/characters/effects/FloatOperationEffect.h"

namespace QZ::Game {

/// An effect while it runs in an operator component.
class IFloatOperation {
public:
    virtual ~IFloatOperation() = default;

    virtual void CheckoutStart() = 0;
    /// It is removed before it has finished.
    virtual void CheckoutExit() = 0;
    virtual void Update() = 0;
    /// Goes back to its pool.
    virtual void Return() = 0;
    virtual void OnReapply() = 0;
    /// With the applier and the effect.
    virtual Event<Ref<GameObject>, Ref<FloatOperationEffect>>& onFinish() = 0;
};

/// Applies its modifier in full at every change, whatever the length of the frame.
class GeneralFloatOperation : public Tracked, public IFloatOperation {
public:
    /// Takes everything from the effect but the variables, which depend on the actors.
    void CopySettings(const Ref<GameObject>& applier,
                      const Ref<GeneralFloatOperationEffect>& effect);
    float Duration() const {
        return DurationVariable ? DurationVariable->Value() : DefaultDuration;
    }

    void CheckoutStart() override;
    void CheckoutExit() override;
    void Update() override;
    void Return() override;
    void OnReapply() override;
    Event<Ref<GameObject>, Ref<FloatOperationEffect>>& onFinish() override { return _onFinish; }

    Ref<GameObject> Applier;
    Ref<GeneralFloatOperationEffect> Effect;
    bool IsTransfer = false;
    FloatOperationMode Mode = FloatOperationMode::Persistent;
    FloatOperationType Type = FloatOperationType::Set;
    bool ReapplyResetsDuration = false;
    bool ClearOnRemove = false;
    Var<float> DurationVariable, ModifierVariable, ModifiedVariable, TransferModifiedVariable,
        AuxVariable;
    float DefaultDuration = 0;
    float DefaultModifier = 0;
    float DefaultAux = 0;
    float ElapsedTime = 0;
    float TotalModification = 0;
    bool IsFinished = false;

protected:
    virtual void Modify();

private:
    /// False when a listener of the change removed this operation, which may be in new use by now.
    bool ModifyAndSurvive();
    /// Nothing where there is no transfer.
    Var<float> Counterpart() const;
    void Finish();

    Event<Ref<GameObject>, Ref<FloatOperationEffect>> _onFinish;
    int _removals = 0;
};

}  // namespace QZ::Game
