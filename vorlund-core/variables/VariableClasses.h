/*
 * Gives each kind of value its own test for whether a new value counts as a change. The templates
 * hold the three rules, which are equality, near equality and same target, and the named classes
 * below only bind a rule to a value type.
 */
#pragma once

#include "vorlund-core/foundation/collections/Pair.h"
#include "vorlund-core/variables/CustomVariable.h"

namespace QZ::Vorlund::Core {

class GameObjectKey;

/// Changes when `==` says so: numbers and texts by content, shared values by identity.
template <class T>
class ExactVariable : public CustomVariable<T> {
public:
    // Written with `==` alone, so a value type needs no `!=`. A NaN never equals itself, so
    // setting NaN over NaN counts as a change.
    bool EvaluateIsChanged(const T& oldValue, const T& newValue) const override {
        return !(oldValue == newValue);
    }
};

template <class T>
class ApproximateVariable : public CustomVariable<T> {
public:
    // A difference within the tolerance of ApproximatelyEqual is no change, which keeps rounding
    // noise in vectors and rotations from counting as one.
    bool EvaluateIsChanged(const T& oldValue, const T& newValue) const override {
        return !ApproximatelyEqual(oldValue, newValue);
    }
};

/// A destroyed object counts as none.
template <class T>
class EngineObjectVariable : public CustomVariable<T> {
public:
    bool EvaluateIsChanged(const T& oldValue, const T& newValue) const override {
        return oldValue.Target() != newValue.Target();
    }
};

template <class T>
class ClassVariable : public ExactVariable<T> {};

class BoolVariable : public ExactVariable<bool> {};
class IntVariable : public ExactVariable<int> {};
class FloatVariable : public ExactVariable<float> {};
class DoubleVariable : public ExactVariable<double> {};
class StringVariable : public ExactVariable<std::string> {};
class Vector2Variable : public ApproximateVariable<Vector2> {};
class Vector3Variable : public ApproximateVariable<Vector3> {};
class QuaternionVariable : public ApproximateVariable<Quaternion> {};

// Compares the shared list by identity, so another list with the same objects is a change, while
// items added to the same list are not.
class GameObjectListVariable : public ExactVariable<SharedList<Ref<GameObject>>> {
public:
    static void Describe(TypeBuilder<GameObjectListVariable> type);

    const Ref<GameObjectKey>& InjectionType() const { return _injectionType; }

private:
    Ref<GameObjectKey> _injectionType;
};

}  // namespace QZ::Vorlund::Core
