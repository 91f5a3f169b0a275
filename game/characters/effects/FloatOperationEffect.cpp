/*
 * Turns an effect asset into an operation that runs on an operator component. ApplyEffect settles
 * the actor for each role, looks up their variables, fills an operation from the pool and hands it
 * over; StopEffect removes it by the same applier and effect. The role fields belong to the asset,
 * so each call overwrites them, even one that only reapplies.
 */
#include "game/characters/effects/FloatOperationEffect.h"

#include "game/characters/effects/FloatVariableOperatorComponent.h"
#include "game/characters/effects/GeneralFloatOperationPool.h"
#include "vorlund-core/foundation/CreatableAsset.h"

namespace QZ::Game {

namespace {

// The result is empty when the key, the actor or its blackboard is missing, or when the blackboard
// lacks the key. Only the modified variable must be found; the others may stay empty.
Var<float> FindVariable(const Ref<floatCVK>& key, const Ref<IActor>& actor) {
    Var<float> variable;
    if (key && actor && actor->GetVariableBlackboard())
        key->TryGet(actor->GetVariableBlackboard(), variable);
    return variable;
}

}  // namespace

void GeneralFloatOperationEffect::Describe(TypeBuilder<GeneralFloatOperationEffect> type) {
    using Self = GeneralFloatOperationEffect;
    type.Base<FloatOperationEffect>()
        .Attribute(CreatableAsset{"Float Effects/GeneralFloatOperationEffect",
                                  "GeneralFloatOperationEffect"})
        .Field("Mode", &Self::Mode)
        .Field("Type", &Self::Type)
        .Field("IsTransfer", &Self::IsTransfer)
        .Field("ReapplyResetsDuration", &Self::ReapplyResetsDuration)
        .Field("ClearOnRemove", &Self::ClearOnRemove)
        .Field("ModifierCVK", &Self::ModifierCVK)
        .Field("DefaultModifier", &Self::DefaultModifier)
        .Field("ModifiedCVK", &Self::ModifiedCVK)
        .Field("TransferModifiedCVK", &Self::TransferModifiedCVK)
        .Field("DurationCVK", &Self::DurationCVK)
        .Field("DefaultDuration", &Self::DefaultDuration)
        .Field("AuxCVK", &Self::AuxCVK)
        .Field("DefaultAux", &Self::DefaultAux)
        .Field("ShowDebug", &Self::ShowDebug);
}

void GeneralFloatOperationEffect::ApplyEffect(
    const Ref<GameObject>& applier, const Ref<FloatVariableOperatorComponent>& floatOperator,
    const Ref<IActor>& fallbackApplierActor, const Ref<IActor>& fallbackAppliedActor,
    const std::vector<Ref<IActor>>& actorParams) {
    // Only a position past the end uses the fallback: with one entry, roles 1 to 3 do. An entry
    // that is there but null is taken as it is.
    const auto role = [&](std::size_t position, const Ref<IActor>& fallback) {
        return position < actorParams.size() ? actorParams[position] : fallback;
    };
    DurationActor = role(0, fallbackApplierActor);
    ModifierActor = role(1, fallbackApplierActor);
    ModifiedActor = role(2, fallbackAppliedActor);
    TransferActor = role(3, fallbackApplierActor);

    // Checked before the pool is asked, since AddOperation turns down a second operation for the
    // same pair.
    if (floatOperator->HasFloatOperation(applier, this))
        return floatOperator->GetOperation(applier, this)->OnReapply();
    const Var<float> modified = FindVariable(ModifiedCVK, ModifiedActor);
    if (!modified) return;

    const Shared<GeneralFloatOperation> operation = GeneralFloatOperationPool::Retrieve();
    operation->CopySettings(applier, this);
    operation->ModifiedVariable = modified;
    operation->DurationVariable = FindVariable(DurationCVK, DurationActor);
    operation->ModifierVariable = FindVariable(ModifierCVK, ModifierActor);
    // The auxiliary value has no role of its own and comes from the modifier's actor.
    operation->AuxVariable = FindVariable(AuxCVK, ModifierActor);
    // Follows CopySettings, so this value stands: an effect marked as a transfer still transfers
    // nothing without an actor for it.
    operation->IsTransfer = IsTransfer && TransferActor;
    if (IsTransfer)
        operation->TransferModifiedVariable = FindVariable(TransferModifiedCVK, TransferActor);
    if (ShowDebug) {
        // The actor and the key cannot be null here, as the modified variable would then be empty.
        Log::Info(fmt::format("Applying effect, {}, Modified Actor = {}, Modified CVK = {}", Name(),
                              ModifiedActor->Name(), ModifiedCVK->ToString()),
                  this);
    }
    // Comes last because AddOperation also starts the operation, which needs its variables by
    // then.
    floatOperator->AddOperation(applier, this, operation);
}

void GeneralFloatOperationEffect::StopEffect(
    const Ref<GameObject>& applier,
    const Ref<FloatVariableOperatorComponent>& floatVariableOperator) {
    floatVariableOperator->RemoveOperation(applier, this);
}

}  // namespace QZ::Game
