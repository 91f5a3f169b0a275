#pragma once

// States that keep one value in step with others.
#include "game/Namespace.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Clamps at the entry and at each change of the value, but not when only a bound changes.
class FloatClampState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<FloatClampState> type);

private:
    void OnEnter() override;
    void OnExit() override;
    void ClampValue();
    void Register();
    void Unregister();

    Ref<floatCVK> _clampedValueCVK, _clampedMaxValueCVK, _clampedMinValueCVK;
    float _defaultMaxValue = 1;
    float _defaultMinValue = 0;
    Var<float> _clampedValue, _clampedMaxValue, _clampedMinValue;
    bool _hasMaxValue = false, _hasMinValue = false, _isRegistered = false;
};

/// Writes where a value lies between its bounds, unclamped, at each change but not at the entry.
class FloatPercentageState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<FloatPercentageState> type);

private:
    void OnEnter() override;
    void Recompute();

    Ref<floatCVK> _percentageCVK, _currentCVK, _minCVK, _maxCVK;
    float _defaultMin = 0;
    float _defaultMax = 1;
    float _factor = 1;
    bool _isInverse = false;
    Var<float> _percentage, _current, _min, _max;
};

/// Writes whether a value has reached a threshold, at each change but not at the entry.
class FloatThresholdSetBoolState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<FloatThresholdSetBoolState> type);

private:
    void OnEnter() override;
    void Compare() { boolean->SetValue(_value->Value() >= _threshold->Value()); }

    Ref<floatCVK> _valueCVK, _thresholdCVK;
    Ref<boolCVK> booleanCVK;
    Var<float> _value, _threshold;
    Var<bool> boolean;
};

}  // namespace QZ::Game
