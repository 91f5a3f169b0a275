#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

template <class... T>
class IVariable;

/// How variables are held: `Var<float>`, or `Var<>` whatever the value type. An engine object is
/// held as a `Ref<X>`, a list as a `Shared<std::vector<X>>`.
template <class... T>
using Var = Shared<IVariable<T...>>;

/// One value that blackboards, states and nodes share, seen without its type.
template <>
class IVariable<> {
public:
    virtual ~IVariable() = default;

    virtual Type ValueType() const = 0;
    /// The generic variable class of the value type.
    virtual Type VariableType() const = 0;
    /// The address of this object as an `IVariable<T>`; null unless `valueType` is that `T`.
    virtual void* TypedView(Type valueType) = 0;

    virtual Any BoxedValue() const = 0;
    /// Throws an `InvalidCastError`, and keeps the old value, when the new one does not fit.
    virtual void SetBoxedValue(const Any& value) = 0;
    /// `SetValue` and `onVariableValueChanged`, for code that knows the type only at run time.
    virtual void SetTracedValue(const Any& value) = 0;
    virtual void Watch(Subscriptions& subscriptions, const Listener<>& listener) = 0;

    /// An importer replaces a variable only when both of its import flags are set.
    virtual bool IsImportable() const = 0;
    virtual void SetIsImportable(bool importable) = 0;
    virtual bool ImportFromGlobalBlackboard() const = 0;
    virtual void SetImportFromGlobalBlackboard(bool imported) = 0;
    virtual bool IsCustomVariable() const = 0;

    /// Follows the typed change event, and is raised only when that one has a listener.
    virtual Event<Var<>>& onVariableChanged() = 0;
    virtual Event<Var<>>& onVariableLockChanged() = 0;
    /// A marker for others to read: it does not block `SetValue`.
    virtual bool IsLocked() const = 0;
    virtual void SetIsLocked(bool locked) = 0;
};

/// Lets a listener without arguments hear any event.
struct IgnoringArguments {
    void operator()() const { listener(); }

    Listener<> listener;
};

template <class T>
class IVariable<T> : public virtual IVariable<> {
public:
    virtual T Value() const = 0;
    /// Raises the change events when the value really changes.
    virtual void SetValue(const T& value) = 0;
    virtual void SetNonTraced(const T& value) = 0;
    virtual Event<T>& onVariableValueChanged() = 0;

    void SetTracedValue(const Any& value) final { SetValue(value.As<T>()); }
    void Watch(Subscriptions& subscriptions, const Listener<>& listener) final {
        subscriptions.Add(this, onVariableValueChanged(),
                          {listener.Target(), IgnoringArguments{listener}});
    }
};

/// A variable seen as an `IVariable<T>`, for code that knows `T` only at run time.
class VariableView {
public:
    VariableView() = default;
    /// Empty when the variable is, or holds another type.
    VariableView(const Var<>& variable, Type valueType)
        : _view(variable ? variable->TypedView(valueType) : nullptr, variable.Block()) {}

    /// `T` must be the type that the view was made for.
    template <class T>
    Var<T> As() const {
        return {static_cast<IVariable<T>*>(_view.Address()), _view.Block()};
    }
    Var<> Boxed() const {
        return {_view ? dynamic_cast<IVariable<>*>(_view.Block()->tracked) : nullptr,
                _view.Block()};
    }

private:
    SharedBase _view;
};

}  // namespace QZ::Vorlund::Core
