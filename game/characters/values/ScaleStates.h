/*
 * Sets a transform's local scale from a bound float. The base class reads the float, passes it
 * through ScaleFor and writes the result to the transform, so a subclass supplies only the formula
 * and what happens at its exit.
 */
#pragma once

#include "game/Namespace.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Scales a transform by a value, at the entry and at each change.
class ValueScaleState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ValueScaleState> type);

protected:
    void OnEnter() override;
    // Must depend only on the value and the subclass's own fields, since the base passes nothing
    // about the transform or its present scale.
    virtual Vector3 ScaleFor(float value) const = 0;
    void RestoreScale();

private:
    // Both variables are read afresh on each call, so a transform put into the variable later gets
    // the next scale. They must be bound before this runs.
    void Rescale() { _scaledTransform->Value()->SetLocalScale(ScaleFor(_value->Value())); }

    Ref<floatCVK> _valueCVK;
    Ref<TransformCVK> _scaledTransformCVK;
    Var<float> _value;
    Var<Ref<Transform>> _scaledTransform;
    Vector3 _originalScale;
};

/// Uniformly, and in proportion to the value.
class ScaleByValueState : public ValueScaleState {
public:
    static void Describe(TypeBuilder<ScaleByValueState> type);

private:
    Vector3 ScaleFor(float value) const override;
    void OnExit() override;

    float _valueFactor = 1;
    float _addedBaseValue = 0;
    float _subtractBaseValue = 0;
    bool _returnOriginalOnExit = false;
};

/// Between two scales, along a curve.
class ScaleWithValueState : public ValueScaleState {
public:
    static void Describe(TypeBuilder<ScaleWithValueState> type);

private:
    void OnEnter() override;
    Vector3 ScaleFor(float value) const override;
    void OnExit() override { RestoreScale(); }

    AnimationCurve _curve;
    Vector3 _minScale, _maxScale;
    float _minValue = 0;
    float _maxValue = 0;
    Ref<floatCVK> _maxValueVariableCVK;
    Var<float> _maxValueVariable;
};

}  // namespace QZ::Game
