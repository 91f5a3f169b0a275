#pragma once

#include "engine/graph/GraphVariable.h"
#include "vorlund-core/variables/IVariable.h"

namespace QZ::Vorlund::Core {

template <class... T>
class GraphVariableAdapter;

/// Shows a graph's variable as one of the framework's. Made by `MakeShared`.
template <>
class GraphVariableAdapter<> : public Tracked, public virtual IVariable<> {
public:
    explicit GraphVariableAdapter(Shared<GraphVariable> variable);

    Type ValueType() const final { return _variable->ValueType(); }
    Any BoxedValue() const final { return _variable->Value(); }

    bool IsImportable() const final { return _isInjectable; }
    void SetIsImportable(bool importable) final { _isInjectable = importable; }
    bool ImportFromGlobalBlackboard() const final { return false; }
    void SetImportFromGlobalBlackboard(bool) final { Log::Info("NotSupported"); }
    bool IsCustomVariable() const final { return false; }

    Event<Var<>>& onVariableChanged() final { return _onVariableChanged; }
    Event<Var<>>& onVariableLockChanged() final { return _onVariableLockChanged; }
    bool IsLocked() const final { return _variable->IsLocked(); }
    void SetIsLocked(bool locked) final;

protected:
    /// Called whenever the typed event is asked for. Changes of the graph's variable raise this
    /// one's events from the first typed listener on, even after it has gone; asking about the
    /// typed event, or taking a listener out of it, does not start them.
    void RegisterRelay();
    virtual bool HasTypedListeners() const = 0;
    virtual void RaiseValueChanged() = 0;

    const Shared<GraphVariable> _variable;

private:
    void Relay();
    /// Notes a typed listener, if there is one now.
    bool IsRelaying();

    Event<Var<>> _onVariableChanged;
    Event<Var<>> _onVariableLockChanged;
    bool _isInjectable = false;
    /// A typed listener has subscribed.
    bool _wasRegistered = false;
    bool _isWatching = false;
};

template <class T>
class GraphVariableAdapter<T> final : public GraphVariableAdapter<>, public IVariable<T> {
public:
    using GraphVariableAdapter<>::GraphVariableAdapter;

    static Var<> Make(const Shared<GraphVariable>& variable) {
        return MakeShared<GraphVariableAdapter>(variable);
    }

    Type VariableType() const override { return TypeOf<GraphVariableAdapter>(); }
    void* TypedView(Type valueType) override {
        return valueType == TypeOf<T>() ? static_cast<IVariable<T>*>(this) : nullptr;
    }

    /// Unlike a framework variable's, this raises the change events, and heeds the lock. A value
    /// that is no `T` is refused, though a graph's own write takes an integer for a float.
    void SetBoxedValue(const Any& value) override {
        if (!IsLocked()) SetValue(value.template As<T>());
    }
    T Value() const override { return _variable->Value().template As<T>(); }
    void SetValue(const T& value) override { _variable->SetTypedValue(Any(TypeOf<T>(), &value)); }
    void SetNonTraced(const T& value) override { _variable->SetSilently(Any(TypeOf<T>(), &value)); }
    Event<T>& onVariableValueChanged() override {
        RegisterRelay();
        return onVariableValueChangedPrivate;
    }

private:
    bool HasTypedListeners() const override { return onVariableValueChangedPrivate.HasListeners(); }
    void RaiseValueChanged() override { onVariableValueChangedPrivate.Raise(Value()); }

    Event<T> onVariableValueChangedPrivate;
};

}  // namespace QZ::Vorlund::Core
