#include "game/characters/values/FloatStates.h"

#include "vorlund-core/foundation/math/VMath.h"

namespace QZ::Game {

namespace {

float ValueOr(const Var<float>& optional, float fallback) {
    return optional ? optional->Value() : fallback;
}

}  // namespace

void FloatClampState::Describe(TypeBuilder<FloatClampState> type) {
    type.Base<MonoStateComponent>()
        .Field("_clampedValueCVK", &FloatClampState::_clampedValueCVK)
        .Field("_clampedMaxValueCVK", &FloatClampState::_clampedMaxValueCVK)
        .Field("_clampedMinValueCVK", &FloatClampState::_clampedMinValueCVK)
        .Field("_defaultMaxValue", &FloatClampState::_defaultMaxValue)
        .Field("_defaultMinValue", &FloatClampState::_defaultMinValue);
}

void FloatClampState::OnEnter() {
    _clampedValue = Bind(_clampedValueCVK);
    _clampedMaxValue = BindOptional(_clampedMaxValueCVK);
    _clampedMinValue = BindOptional(_clampedMinValueCVK);
    OnChange(_clampedValue, &FloatClampState::ClampValue);
    ClampValue();
}

void FloatClampState::ClampValue() {
    if (_isWriting) return;
    const ScopedValue writing(_isWriting, true);
    _clampedValue->SetValue(Clamp(_clampedValue->Value(),
                                  ValueOr(_clampedMinValue, _defaultMinValue),
                                  ValueOr(_clampedMaxValue, _defaultMaxValue)));
}

void FloatPercentageState::Describe(TypeBuilder<FloatPercentageState> type) {
    type.Base<MonoStateComponent>()
        .Field("_percentageCVK", &FloatPercentageState::_percentageCVK)
        .Field("_currentCVK", &FloatPercentageState::_currentCVK)
        .Field("_minCVK", &FloatPercentageState::_minCVK)
        .Field("_maxCVK", &FloatPercentageState::_maxCVK)
        .Field("_defaultMin", &FloatPercentageState::_defaultMin)
        .Field("_defaultMax", &FloatPercentageState::_defaultMax)
        .Field("_factor", &FloatPercentageState::_factor)
        .Field("_isInverse", &FloatPercentageState::_isInverse);
}

void FloatPercentageState::OnEnter() {
    _percentage = Bind(_percentageCVK);
    _current = Bind(_currentCVK);
    _max = BindOptional(_maxCVK);
    _min = BindOptional(_minCVK);
    for (const Var<float>& input : {_max, _min, _current}) {
        if (input) OnChange(input, &FloatPercentageState::Recompute);
    }
}

void FloatPercentageState::Recompute() {
    const float share = VMath::GetPercentage(ValueOr(_min, _defaultMin), ValueOr(_max, _defaultMax),
                                             _current->Value()) *
                        _factor;
    _percentage->SetValue(_isInverse ? 1 - share : share);
}

void FloatThresholdSetBoolState::Describe(TypeBuilder<FloatThresholdSetBoolState> type) {
    type.Base<MonoStateComponent>()
        .Field("_valueCVK", &FloatThresholdSetBoolState::_valueCVK)
        .Field("_thresholdCVK", &FloatThresholdSetBoolState::_thresholdCVK)
        .Field("booleanCVK", &FloatThresholdSetBoolState::booleanCVK);
}

void FloatThresholdSetBoolState::OnEnter() {
    _value = Bind(_valueCVK);
    _threshold = Bind(_thresholdCVK);
    boolean = Bind(booleanCVK);
    OnChange(_value, &FloatThresholdSetBoolState::Compare);
    OnChange(_threshold, &FloatThresholdSetBoolState::Compare);
}

}  // namespace QZ::Game
