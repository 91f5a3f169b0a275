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
    _hasMaxValue = static_cast<bool>(_clampedMaxValue);
    _clampedMinValue = BindOptional(_clampedMinValueCVK);
    _hasMinValue = static_cast<bool>(_clampedMinValue);
    Register();
    ClampValue();
}

void FloatClampState::OnExit() {
    if (_isRegistered) Unregister();
}

// It stops hearing the value while it writes, so it does not clamp its own write; coming back,
// it hears the value after the listeners that came before it.
void FloatClampState::ClampValue() {
    const float max = _hasMaxValue ? _clampedMaxValue->Value() : _defaultMaxValue;
    const float min = _hasMinValue ? _clampedMinValue->Value() : _defaultMinValue;
    Unregister();
    _clampedValue->SetValue(Clamp(_clampedValue->Value(), min, max));
    Register();
}

void FloatClampState::Register() {
    _clampedValue->onVariableValueChanged().Add(this, &FloatClampState::ClampValue);
    _isRegistered = true;
}

void FloatClampState::Unregister() {
    _clampedValue->onVariableValueChanged().Remove(this, &FloatClampState::ClampValue);
    _isRegistered = false;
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
