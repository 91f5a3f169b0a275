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
    operation->CheckoutStart();
}

void Operator::RemoveOperation(const Ref<GameObject>& applier,
                               const Ref<FloatOperationEffect>& effect) {
    if (!HasFloatOperation(applier, effect)) return;
    const Shared<IFloatOperation> operation = Detach(applier, effect);
    operation->CheckoutExit();
    operation->Return();
}

bool Operator::HasFloatOperation(const Ref<GameObject>& applier,
                                 const Ref<FloatOperationEffect>& effect) const {
    const Operations* operations = _operationDictionary.Find(applier);
    return operations && operations->Contains(effect);
}

Shared<IFloatOperation> Operator::GetOperation(const Ref<GameObject>& applier,
                                               const Ref<FloatOperationEffect>& effect) const {
    return _operationDictionary.At(applier).At(effect);
}

void Operator::ClearAllEffects() {
    const auto all = _operationDictionary;
    for (const auto& [applier, operations] : all) {
        for (const auto& [effect, operation] : operations) RemoveOperation(applier, effect);
    }
}

void Operator::WhenDestroyed() {
    StopIfNot();
    ClearAllEffects();
    onUpdateEvent.Clear();
}

void Operator::OnEffectFinish(const Ref<GameObject>& applier,
                              const Ref<FloatOperationEffect>& effect) {
    Detach(applier, effect)->Return();
}

Shared<IFloatOperation> Operator::Detach(const Ref<GameObject>& applier,
                                         const Ref<FloatOperationEffect>& effect) {
    const Shared<IFloatOperation> operation = GetOperation(applier, effect);
    Operations& operations = _operationDictionary.At(applier);
    operations.Remove(effect);
    if (operations.empty()) _operationDictionary.Remove(applier);
    operation->onFinish().Remove(this, &Operator::OnEffectFinish);
    onUpdateEvent.Remove(operation, &IFloatOperation::Update);
    return operation;
}

}  // namespace QZ::Game
