#pragma once

#include <bit>

#include "engine/object/Shared.h"

namespace QZ::Vorlund::Engine {

/// A target and one of its member functions, whatever the signature.
class DelegateBase {
public:
    using Thunk = void (*)();
    /// A member function pointer of any type.
    struct MethodBits {
        bool operator==(const MethodBits&) const = default;

        std::uintptr_t word = 0;
        std::uintptr_t adjustment = 0;
    };

    DelegateBase() = default;
    /// `receiver` is the view of `target` that `thunk` calls the method on.
    DelegateBase(void* receiver, const Tracked* target, MethodBits method, Thunk thunk)
        : _target(receiver, target), _thunk(thunk), _method(method) {}
    DelegateBase(const DelegateBase& other) noexcept
        : _target(other._target),
          _thunk(other._thunk),
          _method(other._method),
          _closure(other._closure) {
        if (_closure) ++_closure->owners;
    }
    DelegateBase(DelegateBase&& other) noexcept
        : _target(std::move(other._target)),
          _thunk(other._thunk),
          _method(other._method),
          _closure(std::exchange(other._closure, nullptr)) {}
    // The old closure goes last: it may own `other`.
    DelegateBase& operator=(const DelegateBase& other) noexcept {
        if (other._closure) ++other._closure->owners;
        SharedBlock* const old = std::exchange(_closure, other._closure);
        _target = other._target;
        _thunk = other._thunk;
        _method = other._method;
        ReleaseClosure(old);
        return *this;
    }
    DelegateBase& operator=(DelegateBase&& other) noexcept {
        SharedBlock* const old = std::exchange(_closure, std::exchange(other._closure, nullptr));
        _target = std::exchange(other._target, {});
        _thunk = other._thunk;
        _method = other._method;
        ReleaseClosure(old);
        return *this;
    }
    ~DelegateBase() { ReleaseClosure(_closure); }

    /// False when empty, and once the target is destroyed. A lambda without an owner has no
    /// target, and lives as long as its delegate.
    explicit operator bool() const {
        return _target._life ? _target._life->target != nullptr : _closure != nullptr;
    }
    /// Same target and same function. A lambda equals only the copies of its delegate.
    bool operator==(const DelegateBase& other) const;
    bool Calls(const void* receiver, MethodBits method) const {
        return _target.Address() == receiver && _method == method;
    }

    Tracked* Target() const { return _target.Target(); }

    /// The caller answers for the signature, and for the target being alive.
    template <class R, class... Args>
    R Call(const Args&... args) const {
        return reinterpret_cast<R (*)(const DelegateBase&, const Args&...)>(_thunk)(*this, args...);
    }

protected:
    void* Receiver() const { return _target._pointer; }
    [[noreturn]] void ThrowEmpty() const;
    static void ReleaseClosure(SharedBlock* closure) {
        if (closure && --closure->owners == 0) SharedBase::Free(closure);
    }

    // Events hold their listeners side by side, so a delegate is kept to three quarters of a
    // cache line.
    RefBase _target;
    Thunk _thunk = nullptr;
    MethodBits _method;
    /// The lambda's block, which holds one owner for this delegate.
    SharedBlock* _closure = nullptr;
};

static_assert(sizeof(DelegateBase) == 48);

template <class Signature>
class Delegate;

/// Something to call later: `{this, &Door::Open}`, or `{this, lambda}` where a closure is needed.
/// The function may also take no arguments at all. The target is not kept alive.
template <class R, class... Args>
class Delegate<R(Args...)> : public DelegateBase {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class F, class C>
    requires std::is_function_v<F> Delegate(T* target, F C::*method)
        : DelegateBase(static_cast<C*>(target), TrackedOf(target),
                       std::bit_cast<MethodBits>(method), ThunkOf(method)) {}
    template <class Handle, class F, class C>
    requires(std::is_function_v<F> && (RefType<Handle> || SharedType<Handle>))
        Delegate(const Handle& target, F C::*method)
        : Delegate(&*target, method) {}

    /// A lambda that is called only while `owner` lives.
    template <class F>
    requires std::is_class_v<F> Delegate(const Ref<Tracked>& owner, F function)
        : Delegate(std::move(function)) {
        _target = owner;
        // Without an owner it could never be called.
        if (!_target.Identity()) ReleaseClosure(std::exchange(_closure, nullptr));
    }

    /// A lambda that captures nothing that could go before it does.
    template <class F>
    requires(!std::is_base_of_v<DelegateBase, F> &&
             (std::is_invocable_v<F&, const Args&...> || std::is_invocable_v<F&>))
        Delegate(F function) {
        auto* box = new SharedBox<F>(std::move(function));
        box->owners = 1;
        _closure = box;
        _thunk = reinterpret_cast<Thunk>(&CallClosure<F>);
    }

    R operator()(const Args&... args) const {
        if (!*this) ThrowEmpty();
        return Call<R, Args...>(args...);
    }

    template <class F, class C>
    static Thunk ThunkOf(F C::*) {
        return reinterpret_cast<Thunk>(&CallMethod<C, F>);
    }

private:
    template <class C, class F>
    static R CallMethod(const DelegateBase& base, const Args&... args) {
        const auto& self = reinterpret_cast<const Delegate&>(base);
        auto* target = static_cast<C*>(self.Receiver());
        const auto method = __builtin_bit_cast(F C::*, self._method);
        if constexpr (requires { (target->*method)(args...); }) {
            return static_cast<R>((target->*method)(args...));
        } else {
            return static_cast<R>((target->*method)());
        }
    }

    template <class F>
    static R CallClosure(const DelegateBase& base, const Args&... args) {
        // Held through the call, which may let go of the delegate.
        SharedBlock* block = reinterpret_cast<const Delegate&>(base)._closure;
        const SharedBase closure(block->value, block);
        F& function = *static_cast<F*>(closure.Address());
        if constexpr (std::is_invocable_v<F&, const Args&...>) {
            return static_cast<R>(function(args...));
        } else {
            return static_cast<R>(function());
        }
    }
};

template <class... Args>
using Listener = Delegate<void(Args...)>;

}  // namespace QZ::Vorlund::Engine
