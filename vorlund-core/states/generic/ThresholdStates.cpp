/*
 * Holds two states that watch values and act when these change. `OnEnter` binds the keys and
 * subscribes, and the callbacks do the comparing, working from what `OnEnter` stored. One writes a
 * flag from a group's count, and the other stops the actor once one float is at or above another.
 */
#include "vorlund-core/states/generic/ThresholdStates.h"

namespace QZ::Vorlund::Core {

void ActorGroupThresholdSetBoolState::Describe(TypeBuilder<ActorGroupThresholdSetBoolState> type) {
    using Self = ActorGroupThresholdSetBoolState;
    type.Base<MonoStateComponent>()
        .Field("_actorGroupCVK", &Self::_actorGroupCVK)
        .Field("_booleanCVK", &Self::_booleanCVK)
        .Field("_compareMode", &Self::_compareMode)
        .Field("_checkedCount", &Self::_checkedCount)
        .Field("_inverse", &Self::_inverse);
}

void ActorGroupThresholdSetBoolState::OnEnter() {
    const Var<Ref<ActorGroup>> group = Bind(_actorGroupCVK);
    _boolean = Bind(_booleanCVK);
    _actorGroup = group->Value();
    // Subscribed last, because `OnCountChanged` reads both `_actorGroup` and `_boolean`. The flag
    // keeps its old value until the first change of the count.
    Listen(_actorGroup, _actorGroup->onActorCountChanged,
           &ActorGroupThresholdSetBoolState::OnCountChanged);
}

void ActorGroupThresholdSetBoolState::OnCountChanged() {
    const int count = _actorGroup->Count();
    Log::Info(std::to_string(count), this);
    // `!=` acts as an exclusive or. With `LessThan`, a `_checkedCount` of 3 and a count of 2,
    // `Holds` is true, so the flag becomes true, or false when `_inverse` is set.
    _boolean->SetValue(Holds(count) != _inverse);
}

bool ActorGroupThresholdSetBoolState::Holds(int count) const {
    switch (_compareMode) {
        case CompareMode::LessThan:
            return count < _checkedCount;
        case CompareMode::LessThanOrEqual:
            return count <= _checkedCount;
        case CompareMode::Equal:
            return count == _checkedCount;
        case CompareMode::MoreThan:
            return count > _checkedCount;
        case CompareMode::MoreThanOrEqual:
            return count >= _checkedCount;
    }
    // Reached only by a value outside the enum, which counts as a comparison that does not hold.
    return false;
}

void ActorStopOnFloatState::Describe(TypeBuilder<ActorStopOnFloatState> type) {
    type.Base<MonoStateComponent>()
        .Field("_valueCVK", &ActorStopOnFloatState::_valueCVK)
        .Field("_comparedCVK", &ActorStopOnFloatState::_comparedCVK);
}

void ActorStopOnFloatState::OnEnter() {
    _value = Bind(_valueCVK);
    _compared = Bind(_comparedCVK);
    // Both sides are watched, since the threshold can be reached by a rise of the value or by a
    // fall of what it is compared with.
    OnChange(_value, &ActorStopOnFloatState::Compare);
    OnChange(_compared, &ActorStopOnFloatState::Compare);
}

void ActorStopOnFloatState::Compare() {
    // Equal values count as reached, so 5 against 5 stops the actor. The check for running keeps
    // later changes from stopping it a second time.
    if (_value->Value() >= _compared->Value() && GetActor()->IsRunning()) GetActor()->Stop();
}

}  // namespace QZ::Vorlund::Core
