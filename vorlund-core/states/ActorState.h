#pragma once

#include "vorlund-core/foundation/CreatableAsset.h"
#include "vorlund-core/states/StateBase.h"

namespace QZ::Vorlund::Core {

/// A state that is an asset. Every use of it runs on a copy from the data-asset pool.
class ActorState : public PoolableScriptableObject, public StateBase {
public:
    std::string Name() const override { return DataAsset::Name(); }
    bool UseInjection() const override { return true; }
    bool IsPoolableScriptableObject() const override { return true; }
    Ref<ActorState> Asset() const { return Original().As<ActorState>(); }
    StateRef RealReference() override { return Asset(); }
    /// Read from the actor each time: an asset keeps none of its own.
    Ref<IVariableBlackboard> GetVariableBlackboard() const override { return BlackboardOfActor(); }

protected:
    void OnCheckoutReturn() override { _isFinished = false; }
    bool KeepsVariableBlackboard() const override { return false; }
};

class EmptyActorState : public ActorState {
public:
    static void Describe(TypeBuilder<EmptyActorState> type) {
        type.Base<ActorState>()
            .Attribute(CreatableAsset{"State/Empty", "EmptyState"})
            .Field("_immediateFinish", &EmptyActorState::_immediateFinish);
    }

private:
    void OnEnter() override {
        if (_immediateFinish) Finish();
    }

    bool _immediateFinish = false;
};

}  // namespace QZ::Vorlund::Core
