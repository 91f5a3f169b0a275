#pragma once

#include "vorlund-core/variables/IVariableKeyProvider.h"
#include "vorlund-core/variables/PreconfiguredVariable.h"

namespace QZ::Vorlund::Core {

template <class... T>
class CustomVariableKey;
class VariablePseudo;

/// All of a framework variable that does not depend on its value type. Made by `MakeShared`.
template <>
class CustomVariable<> : public Tracked, public virtual IVariable<> {
public:
    static void Describe(TypeBuilder<CustomVariable> type);
    CustomVariable(const CustomVariable&) = delete;

    Type ValueType() const final { return _valueType; }
    /// Neither of these raises an event.
    Any BoxedValue() const final;
    void SetBoxedValue(const Any& value) final;

    bool IsImportable() const override { return _isInjectable; }
    void SetIsImportable(bool importable) override { _isInjectable = importable; }
    bool ImportFromGlobalBlackboard() const override { return _injectFromGlobalBlackboard; }
    void SetImportFromGlobalBlackboard(bool imported) override {
        _injectFromGlobalBlackboard = imported;
    }
    /// Sets or clears both import flags.
    void MarkForImport(bool imported = true) {
        _isInjectable = _injectFromGlobalBlackboard = imported;
    }
    bool IsCustomVariable() const override { return true; }

    Event<Var<>>& onVariableChanged() final { return _onVariableChanged; }
    Event<Var<>>& onVariableLockChanged() final { return _onVariableLockChanged; }
    bool IsLocked() const override { return _isLocked; }
    void SetIsLocked(bool locked) override;

    /// The key asset, else the pseudo key, which is a blank one when no blackboard gave any.
    KeyRef AssignedKey();
    /// Ignores any key that is neither an asset nor a pseudo key.
    void SetAssignedKey(const KeyRef& key);

    // Set by the blackboard that creates the variable.
    Shared<VariablePseudo> PseudoKey;
    Ref<CustomVariableKey<>> CustomKey;
    Ref<IVariableBlackboard> AssignedBlackboard;

protected:
    CustomVariable(Type valueType, void* storage) : _valueType(valueType), _storage(storage) {}

    /// Throws for a variable that `MakeShared` did not make.
    Var<> Self() { return {this, SharedBase::BlockOf(*this)}; }
    bool ValuesDiffer(const void* oldValue, const void* newValue) const;

private:
    Type _valueType;
    void* _storage;
    Event<Var<>> _onVariableChanged;
    Event<Var<>> _onVariableLockChanged;
    bool _isLocked = false;
    bool _isInjectable = false;
    bool _injectFromGlobalBlackboard = false;
};

template <class T>
class CustomVariable<T> : public CustomVariable<>, public IVariable<T> {
public:
    static void Describe(TypeBuilder<CustomVariable> type) {
        type.template Base<CustomVariable<>>().Field("_value", &CustomVariable::_value);
    }
    /// The class chosen for `T` says so, wherever it is registered.
    template <class Variable>
    static void DescribeCompanions(TypeBuilder<Variable> type) {
        if constexpr (std::is_same_v<Variable, typename PreconfiguredVariable<T>::type>) {
            type.Attribute(VariableClassInfo{TypeOf<T>(), TypeOf<Variable>(),
                                             TypeOf<CustomVariable>(),
                                             &GraphVariableAdapter<T>::Make});
        }
    }
    CustomVariable() : CustomVariable<>(TypeOf<T>(), &_value) {}

    Type VariableType() const final { return TypeOf<CustomVariable>(); }
    void* TypedView(Type valueType) final {
        return valueType == TypeOf<T>() ? static_cast<IVariable<T>*>(this) : nullptr;
    }

    T Value() const final { return _value; }
    void SetNonTraced(const T& value) final { _value = value; }
    Event<T>& onVariableValueChanged() final { return _onVariableValueChanged; }

    void SetValue(const T& value) final {
        if (!_onVariableValueChanged.HasListeners()) return SetNonTraced(value);
        const T oldValue = std::exchange(_value, value);
        if (!EvaluateIsChanged(oldValue, _value)) return;
        // Held through both raises, since a listener may let go of the last other owner.
        const SharedBase hold(this, OwningBlock());
        _onVariableValueChanged.Raise(_value);
        if (auto& untyped = CustomVariable<>::onVariableChanged(); untyped.HasListeners())
            untyped.Raise(Self());
    }

    /// Vectors and quaternions compare within a tolerance, everything else exactly.
    virtual bool EvaluateIsChanged(const T& oldValue, const T& newValue) const {
        return ValuesDiffer(&oldValue, &newValue);
    }

private:
    T _value{};
    Event<T> _onVariableValueChanged;
};

/// For a caller that wants to say which key a refused untyped write was meant for.
class BoxedValueSetException : public std::runtime_error {
public:
    explicit BoxedValueSetException(const std::string& keyID)
        : std::runtime_error("Boxed Value Is has Problem" + keyID), KeyID(keyID) {}

    std::string KeyID;
};

}  // namespace QZ::Vorlund::Core
