/*
 * Moves charge each frame while a target is held: to it under the restore tag, from it under the
 * leaching tag. FrameChange gives the amount, RestoreToOther or DrainFromOther caps it by the
 * shooter's limit if one is set, and Give books it on both pools.
 */
#include "game/combat/laser/hits/TransferFloatVariable.h"

namespace QZ::Game {

void TransferFloatVariable::Describe(TypeBuilder<TransferFloatVariable> type) {
    using Self = TransferFloatVariable;
    type.Base<LaserTargetListener>()
        .Field("_bbSource", &Self::_bbSource)
        .Field("_transferRateCVK", &Self::_transferRateCVK)
        .Field("_transferPoolCVK", &Self::_transferPoolCVK)
        .Field("_sourceMinimumPoolCVK", &Self::_sourceMinimumPoolCVK)
        .Field("_sourceMaximumPoolCVK", &Self::_sourceMaximumPoolCVK)
        .Field("_criticalTag", &Self::_criticalTag)
        .Field("_restoreTag", &Self::_restoreTag)
        .Field("_leachingTag", &Self::_leachingTag);
}

// A transfer can end the hit, through those who watch the pools.
void TransferFloatVariable::EachFrame() {
    if (HasTarget() && TargetIs(_restoreTag)) RestoreToOther(FrameChange());
    if (HasTarget() && TargetIs(_leachingTag)) DrainFromOther(FrameChange());
}

void TransferFloatVariable::RestoreToOther(float change) {
    // With 10 in the shooter's pool, a minimum of 8 and a change of 5, only 2 goes over.
    if (_sourceMinimumPoolCVK)
        change =
            std::min(change, SourceValue(_transferPoolCVK) - SourceValue(_sourceMinimumPoolCVK));
    Give(change);
}

void TransferFloatVariable::DrainFromOther(float change) {
    if (_sourceMaximumPoolCVK)
        change =
            std::min(change, SourceValue(_sourceMaximumPoolCVK) - SourceValue(_transferPoolCVK));
    Give(-change);
}

void TransferFloatVariable::Give(float amount) {
    const Var<float> target = _transferPoolCVK->Get(_current->GetVariableBlackboard());
    const Var<float> source = _transferPoolCVK->Get(_bbSource.Blackboard);
    // Kept so that the source pays only for what the target took: if 25 is set on a target at 20
    // but it ends at 23, the source loses 3, not 5.
    const float before = target->Value();
    target->SetValue(before + amount);
    source->SetValue(source->Value() + (before - target->Value()));
}

float TransferFloatVariable::FrameChange() const {
    // A rate of 30 and a frame of 0.02 seconds give 0.6, or 1.2 for a critical target.
    const float change = SourceValue(_transferRateCVK) * Time::DeltaTime();
    return TargetIs(_criticalTag) ? 2 * change : change;
}

}  // namespace QZ::Game
