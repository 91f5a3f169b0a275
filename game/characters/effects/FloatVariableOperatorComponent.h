#pragma once

#include "game/Namespace.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Game {

class FloatOperationEffect;
class IFloatOperation;

/// Runs the effects on an actor, at most one operation for each applier and effect. While it is
/// stopped, instant effects still apply and the others wait.
class FloatVariableOperatorComponent : public Component {
public:
    static void Describe(TypeBuilder<FloatVariableOperatorComponent> type);

    void InitializeIfNot() { _isInitialized = true; }
    void StartIfNot();
    void StopIfNot();

    void AddOperation(const Ref<GameObject>& applier, const Ref<FloatOperationEffect>& effect,
                      const Shared<IFloatOperation>& operation);
    /// Does nothing when there is no such operation.
    void RemoveOperation(const Ref<GameObject>& applier, const Ref<FloatOperationEffect>& effect);
    bool HasFloatOperation(const Ref<GameObject>& applier,
                           const Ref<FloatOperationEffect>& effect) const;
    Shared<IFloatOperation> GetOperation(const Ref<GameObject>& applier,
                                         const Ref<FloatOperationEffect>& effect) const;
    void ClearAllEffects();

private:
    using Operations = OrderedMap<Ref<FloatOperationEffect>, Shared<IFloatOperation>>;

    void WhenDestroyed() override;
    void OnUpdate() { onUpdateEvent.Raise(); }
    void OnEffectFinish(const Ref<GameObject>& applier, const Ref<FloatOperationEffect>& effect);
    /// Takes the operation off both events, undoes it and returns it to the pool. Its entry in the
    /// table is left to the caller.
    void Withdraw(const Shared<IFloatOperation>& operation);
    void Forget(const Ref<GameObject>& applier, const Ref<FloatOperationEffect>& effect);

    bool _isInitialized = false;
    bool _isRunning = false;
    OrderedMap<Ref<GameObject>, Operations> _operationDictionary;
    OrderedSet<Shared<IFloatOperation>> _withdrawing;
    Event<> onUpdateEvent;
};

class FloatVariableOperatorComponentCVK
    : public CustomVariableKey<Ref<FloatVariableOperatorComponent>> {};

}  // namespace QZ::Game
