#pragma once

// States that react when something crosses a threshold. Neither looks at the entry.
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Core {

/// Sets a flag by how a group's count compares with a number.
class ActorGroupThresholdSetBoolState : public MonoStateComponent {
public:
    enum class CompareMode { LessThan, LessThanOrEqual, Equal, MoreThan, MoreThanOrEqual };

    static void Describe(TypeBuilder<ActorGroupThresholdSetBoolState> type);

private:
    void OnEnter() override;
    void OnCountChanged();
    bool Holds(int count) const;

    Ref<ActorGroupCVK> _actorGroupCVK;
    Ref<boolCVK> _booleanCVK;
    CompareMode _compareMode = CompareMode::LessThanOrEqual;
    int _checkedCount = 0;
    bool _inverse = false;
    Ref<ActorGroup> _actorGroup;
    Var<bool> _boolean;
};

/// Stops the actor when one value reaches another.
class ActorStopOnFloatState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ActorStopOnFloatState> type);

private:
    void OnEnter() override;
    void Compare();

    Ref<floatCVK> _valueCVK, _comparedCVK;
    Var<float> _value, _compared;
};

}  // namespace QZ::Vorlund::Core
