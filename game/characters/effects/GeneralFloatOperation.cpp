/*
 * Applies one effect to a float variable: once at the start, at each update, or at each update
 * until a duration has passed. Each change is worked out as a result and an amount; the amounts
 * are summed so that a removal can undo them, and a transfer takes them from a second variable.
 * Setting a value or raising the finish event runs listeners that may remove and recycle the
 * operation in the middle of a call, which is what the local copies and the removal count are for.
 */
#include "game/characters/effects/GeneralFloatOperation.h"

#include "game/characters/effects/GeneralFloatOperationPool.h"

namespace QZ::Game {

namespace {

/// Both are given, so that neither suffers the rounding of being worked out from the other.
struct Change {
    float result, amount;
};

// Set and the scalings fix the result, the other types the amount. From 10 with a modifier of 3,
// Multiply gives 30 and 20, Add gives 13 and 3.
Change ChangeOf(FloatOperationType type, float value, float modifier, float aux) {
    const auto to = [&](float result) { return Change{result, result - value}; };
    const auto by = [&](float amount) { return Change{value + amount, amount}; };
    switch (type) {
        using enum FloatOperationType;
        case Set:
            return to(modifier);
        case Add:
            return by(modifier);
        case Divide:
            return to(value / modifier);
        case Multiply:
            return to(value * modifier);
        case Subtract:
            return by(-modifier);
        case AuxDivideAdd:
            return by(aux / modifier);
        case AuxDivideSubtract:
            return by(-aux / modifier);
        case AuxMultiplyAdd:
            return by(aux * modifier);
        case AuxMultiplySubtract:
            return by(-aux * modifier);
    }
    return by(0);
}

}  // namespace

// IsTransfer keeps its former value, so the caller has to set it for each use, like the variables.
void GeneralFloatOperation::CopySettings(const Ref<GameObject>& applier,
                                         const Ref<GeneralFloatOperationEffect>& effect) {
    Applier = applier;
    Effect = effect;
    Mode = effect->Mode;
    Type = effect->Type;
    ReapplyResetsDuration = effect->ReapplyResetsDuration;
    ClearOnRemove = effect->ClearOnRemove;
    DefaultDuration = effect->DefaultDuration;
    DefaultModifier = effect->DefaultModifier;
    DefaultAux = effect->DefaultAux;
}

void GeneralFloatOperation::CheckoutStart() {
    IsFinished = false;
    ElapsedTime = TotalModification = 0;
    if (Mode == FloatOperationMode::Instant && ModifyAndSurvive()) Finish();
}

void GeneralFloatOperation::Update() {
    // The change comes before the clock, so even a duration of 0 applies once. A duration of 1
    // with frames of 0.4 applies three times and ends at 1.2.
    if (IsFinished || !ModifyAndSurvive() || Mode != FloatOperationMode::Duration) return;
    ElapsedTime += Time::DeltaTime();
    if (ElapsedTime >= Duration()) Finish();
}

void GeneralFloatOperation::OnReapply() {
    if (ReapplyResetsDuration) ElapsedTime = 0;
}

void GeneralFloatOperation::CheckoutExit() {
    // An update that is under way still reaches the listeners that leave during it.
    IsFinished = true;
    // Never reset, because IsFinished alone would not tell: it turns false again once a recycled
    // operation starts.
    ++_removals;
    if (!ClearOnRemove) return;
    ModifiedVariable->SetValue(ModifiedVariable->Value() - TotalModification);
    // Scaling takes nothing from the counterpart, so its undo gives nothing to it either, where one
    // might expect the total to be paid there: that would make charge out of nothing.
    if (const Var<float> counterpart = Counterpart())
        counterpart->SetValue(counterpart->Value() + TotalModification);
}

void GeneralFloatOperation::Return() {
    DurationVariable = ModifierVariable = ModifiedVariable = TransferModifiedVariable =
        AuxVariable = nullptr;
    GeneralFloatOperationPool::Return(SharedFrom(this));
}

void GeneralFloatOperation::Modify() {
    // Held locally, because Return clears the members if a listener removes the operation.
    const Var<float> modified = ModifiedVariable, counterpart = Counterpart();
    const Change change = ChangeOf(Type, modified->Value(),
                                   ModifierVariable ? ModifierVariable->Value() : DefaultModifier,
                                   AuxVariable ? AuxVariable->Value() : DefaultAux);
    // Added before the value is set, so that a removal by a listener undoes this change too. In a
    // transfer that undo pays the counterpart first, and the last line below then takes the amount
    // back, which leaves both even.
    TotalModification += change.amount;
    modified->SetValue(change.result);
    if (counterpart) counterpart->SetValue(counterpart->Value() - change.amount);
}

bool GeneralFloatOperation::ModifyAndSurvive() {
    const int removals = _removals;
    Modify();
    return removals == _removals;
}

Var<float> GeneralFloatOperation::Counterpart() const {
    const bool scales = Type == FloatOperationType::Multiply || Type == FloatOperationType::Divide;
    return IsTransfer && !scales ? TransferModifiedVariable : nullptr;
}

void GeneralFloatOperation::Finish() {
    IsFinished = true;
    // Nothing may touch the members after this, as a listener may already have recycled them.
    _onFinish.Raise(Applier, Effect);
}

}  // namespace QZ::Game
