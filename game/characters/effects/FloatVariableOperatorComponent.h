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
    /// Takes the operation out of the table and off both events.
    Shared<IFloatOperation> Detach(const Ref<GameObject>& applier,
                                   const Ref<FloatOperationEffect>& effect);

    bool _isInitialized = false;
    bool _isRunning = false;
    OrderedMap<Ref<GameObject>, Operations> _operationDictionary;
    Event<> onUpdateEvent;
};

class FloatVariableOperatorComponentCVK
    : public CustomVariableKey<Ref<FloatVariableOperatorComponent>> {};

}  // namespace QZ::Game
