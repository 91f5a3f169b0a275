#include "game/characters/values/ScaleStates.h"

namespace QZ::Game {

void ValueScaleState::Describe(TypeBuilder<ValueScaleState> type) {
    type.Base<MonoStateComponent>()
        .Field("_valueCVK", &ValueScaleState::_valueCVK)
        .Field("_scaledTransformCVK", &ValueScaleState::_scaledTransformCVK);
}

void ValueScaleState::OnEnter() {
    _scaledTransform = Bind(_scaledTransformCVK);
    _value = Bind(_valueCVK);
    OnChange(_value, &ValueScaleState::Rescale);
    _originalScale = _scaledTransform->Value()->LocalScale();
    Rescale();
}

void ValueScaleState::RestoreScale() {
    _scaledTransform->Value()->SetLocalScale(_originalScale);
}

void ScaleByValueState::Describe(TypeBuilder<ScaleByValueState> type) {
    type.Base<ValueScaleState>()
        .Field("_valueFactor", &ScaleByValueState::_valueFactor)
        .Field("_addedBaseValue", &ScaleByValueState::_addedBaseValue)
        .Field("_subtractBaseValue", &ScaleByValueState::_subtractBaseValue)
        .Field("_returnOriginalOnExit", &ScaleByValueState::_returnOriginalOnExit);
}

Vector3 ScaleByValueState::ScaleFor(float value) const {
    return Vector3(std::max(value * _valueFactor + _addedBaseValue - _subtractBaseValue, 0.0f));
}

void ScaleByValueState::OnExit() {
    if (_returnOriginalOnExit) RestoreScale();
}

void ScaleWithValueState::Describe(TypeBuilder<ScaleWithValueState> type) {
    type.Base<ValueScaleState>()
        .Field("_curve", &ScaleWithValueState::_curve)
        .Field("_minScale", &ScaleWithValueState::_minScale)
        .Field("_maxScale", &ScaleWithValueState::_maxScale)
        .Field("_minValue", &ScaleWithValueState::_minValue)
        .Field("_maxValue", &ScaleWithValueState::_maxValue)
        .Field("_maxValueVariableCVK", &ScaleWithValueState::_maxValueVariableCVK);
}

void ScaleWithValueState::OnEnter() {
    _maxValueVariable = BindOptional(_maxValueVariableCVK);
    ValueScaleState::OnEnter();
}

Vector3 ScaleWithValueState::ScaleFor(float value) const {
    const float max = _maxValueVariable ? _maxValueVariable->Value() : _maxValue;
    return Lerp(_minScale, _maxScale, _curve.Evaluate(InverseLerp(_minValue, max, value)));
}

}  // namespace QZ::Game
