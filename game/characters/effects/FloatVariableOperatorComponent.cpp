/*
 * Keeps the running float operations of one component in a table by applier and then by effect,
 * one for each pair. AddOperation enters, subscribes and starts an operation. It leaves by
 * finishing, through OnEffectFinish, or by being withdrawn through RemoveOperation or
 * ClearAllEffects; only a withdrawal calls CheckoutExit, the step that may undo its change.
 * Listeners can call back in the middle of these steps, and much of the order below allows for
 * that.
 */
#include "game/characters/effects/FloatVariableOperatorComponent.h"

#include "game/characters/effects/GeneralFloatOperation.h"
#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Game {

using Operator = FloatVariableOperatorComponent;

void Operator::Describe(TypeBuilder<Operator> type) {
    type.Base<Component>()
        .Method("StartIfNot", &Operator::StartIfNot)
        .Method("StopIfNot", &Operator::StopIfNot)
        .Method("ClearAllEffects", &Operator::ClearAllEffects);
}

void Operator::StartIfNot() {
    // The flag is set and its old value tested in one step, so repeated calls add a single
    // listener and no frame is counted twice.
    if (!std::exchange(_isRunning, true)) StaticUpdater::onUpdate().Add(this, &Operator::OnUpdate);
}

void Operator::StopIfNot() {
    if (std::exchange(_isRunning, false))
        StaticUpdater::onUpdate().Remove(this, &Operator::OnUpdate);
}

void Operator::AddOperation(const Ref<GameObject>& applier, const Ref<FloatOperationEffect>& effect,
                            const Shared<IFloatOperation>& operation) {
    if (HasFloatOperation(applier, effect)) {
        return Log::Info(fmt::format("The effect {} applied by {} already exists!",
                                     effect->ToString(), applier->ToString()),
                         this);
    }
    _operationDictionary[applier].Add(effect, operation);
    operation->onFinish().Add(this, &Operator::OnEffectFinish);
    onUpdateEvent.Add(operation, &IFloatOperation::Update);
    // Started last: an operation that finishes during its own start needs its entry and listeners
    // in place for OnEffectFinish to remove.
    operation->CheckoutStart();
}

void Operator::RemoveOperation(const Ref<GameObject>& applier,
                               const Ref<FloatOperationEffect>& effect) {
    // Stopping an effect that has already finished by itself is therefore harmless.
    if (!HasFloatOperation(applier, effect)) return;
    // The entry stays in the table during the undo, so that a listener of the undone change still
    // finds the operation.
    Withdraw(GetOperation(applier, effect));
    Forget(applier, effect);
}
bool Operator::HasFloatOperation(const Ref<GameObject>& applier,
                                 const Ref<FloatOperationEffect>& effect) const {
    const Operations* operations = _operationDictionary.Find(applier);
    return operations && operations->Contains(effect);
}

// The pair must be in the table; callers ask HasFloatOperation first.
Shared<IFloatOperation> Operator::GetOperation(const Ref<GameObject>& applier,
                                               const Ref<FloatOperationEffect>& effect) const {
    return _operationDictionary.At(applier).At(effect);
}

void Operator::ClearAllEffects() {
    // Loops over a copy, because a listener of an undo may change the table meanwhile.
    const auto all = _operationDictionary;
    for (const auto& [applier, operations] : all) {
        for (const auto& [effect, operation] : operations) {
            // A listener of an undo may have cleared the table already.
            if (HasFloatOperation(applier, effect)) Withdraw(operation);
        }
    }
    _operationDictionary.Clear();
}

void Operator::WhenDestroyed() {
    // Detached first, so that no further global update arrives while the effects are undone.
    StopIfNot();
    ClearAllEffects();
    onUpdateEvent.Clear();
}

void Operator::OnEffectFinish(const Ref<GameObject>& applier,
                              const Ref<FloatOperationEffect>& effect) {
    // Held here because Forget drops the table's reference, and the operation is still needed for
    // the steps after it.
    const Shared<IFloatOperation> operation = GetOperation(applier, effect);
    Forget(applier, effect);
    operation->onFinish().Remove(this, &Operator::OnEffectFinish);
    onUpdateEvent.Remove(operation, &IFloatOperation::Update);
    operation->Return();
}

void Operator::Withdraw(const Shared<IFloatOperation>& operation) {
    // Its entry outlives the undo, so a listener of the undo could ask for it again.
    if (!_withdrawing.Add(operation)) return;
    // Comes before the exit, so that a finish raised by it cannot run OnEffectFinish and return
    // the operation twice.
    operation->onFinish().Remove(this, &Operator::OnEffectFinish);
    operation->CheckoutExit();
    operation->Return();
    onUpdateEvent.Remove(operation, &IFloatOperation::Update);
    // Lets the same object be withdrawn again after the pool has handed it out anew.
    _withdrawing.Remove(operation);
}

void Operator::Forget(const Ref<GameObject>& applier, const Ref<FloatOperationEffect>& effect) {
    Operations* operations = _operationDictionary.Find(applier);
    if (!operations) return;
    operations->Remove(effect);
    // An applier's inner table goes with its last effect: of two effects, the first removal keeps
    // it and the second drops the applier.
    if (operations->empty()) _operationDictionary.Remove(applier);
}

}  // namespace QZ::Game
