#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/IActor.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Game {

class FloatVariableOperatorComponent;

/// The last four add or subtract the auxiliary value, divided or multiplied by the modifier.
enum class FloatOperationType {
    Set,
    Add,
    Divide,
    Multiply,
    Subtract,
    AuxDivideAdd,
    AuxDivideSubtract,
    AuxMultiplyAdd,
    AuxMultiplySubtract
};

/// A change in every frame until removed, in every frame for a while, or once.
enum class FloatOperationMode { Persistent, Duration, Instant };

/// An asset that says how to change a float of an actor.
class FloatOperationEffect : public DataAsset {
public:
    /// `actorParams` names, by position, the duration, modifier, modified and transfer actors. A
    /// role that it does not reach falls to the applied actor if modified, and else to the applier.
    virtual void ApplyEffect(const Ref<GameObject>& applier,
                             const Ref<FloatVariableOperatorComponent>& floatOperator,
                             const Ref<IActor>& fallbackApplierActor,
                             const Ref<IActor>& fallbackAppliedActor,
                             const std::vector<Ref<IActor>>& actorParams) = 0;
};

/// Each number comes from its key's variable where the actor has one, and else from its default.
class GeneralFloatOperationEffect : public FloatOperationEffect {
public:
    static void Describe(TypeBuilder<GeneralFloatOperationEffect> type);

    /// An applier cannot stack an effect: one that is running is only reapplied.
    void ApplyEffect(const Ref<GameObject>& applier,
                     const Ref<FloatVariableOperatorComponent>& floatOperator,
                     const Ref<IActor>& fallbackApplierActor,
                     const Ref<IActor>& fallbackAppliedActor,
                     const std::vector<Ref<IActor>>& actorParams) override;
    void StopEffect(const Ref<GameObject>& applier,
                    const Ref<FloatVariableOperatorComponent>& floatVariableOperator);

    // What an editor offers.
    bool isTransfer() const { return IsTransfer; }
    bool IsRequireAUX() const { return Type >= FloatOperationType::AuxDivideAdd; }
    bool IsRequireDuration() const { return Mode == FloatOperationMode::Duration; }

    FloatOperationMode Mode = FloatOperationMode::Persistent;
    FloatOperationType Type = FloatOperationType::Set;
    /// The opposite change goes to the transfer variable, except in a `Multiply` or `Divide`.
    bool IsTransfer = false;
    bool ReapplyResetsDuration = true;
    /// Removal undoes the total change; finishing never does.
    bool ClearOnRemove = true;
    Ref<floatCVK> ModifierCVK, ModifiedCVK, TransferModifiedCVK, DurationCVK, AuxCVK;
    float DefaultModifier = 0;
    float DefaultDuration = 0;
    float DefaultAux = 0;
    bool ShowDebug = false;
    /// Those of the last application.
    Ref<IActor> DurationActor, ModifierActor, ModifiedActor, TransferActor;
};

}  // namespace QZ::Game
