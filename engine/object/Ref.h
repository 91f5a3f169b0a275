#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/object/Errors.h"
#include "engine/object/Tracked.h"

namespace QZ::Vorlund::Engine {

/// What every `Ref<T>` is made of, for code that handles references of any type.
class RefBase {
public:
    RefBase() = default;
    /// `pointer` is the view of `target` that the typed reference hands out.
    RefBase(void* pointer, const Tracked* target) : _pointer(pointer) {
        if (!pointer) return;
        if (!target) ThrowUntracked();
        _life = target->GetLife();
        ++_life->holders;
    }
    RefBase(const RefBase& other) noexcept : RefBase(other._pointer, other) {}
    RefBase(RefBase&& other) noexcept : _pointer(other._pointer), _life(other._life) {
        other._life = nullptr;
    }
    RefBase& operator=(const RefBase& other) noexcept;
    ~RefBase() {
        if (_life && --_life->holders == 0) Free(_life);
    }

    explicit operator bool() const { return _life && _life->target; }
    Tracked* Target() const { return _life ? _life->target : nullptr; }
    void* Address() const { return *this ? _pointer : nullptr; }
    /// Stays the same after the target is destroyed; null for an empty reference.
    const void* Identity() const { return _life; }

    /// A destroyed target equals null and itself, but no other destroyed target.
    bool operator==(const RefBase& other) const {
        return _life == other._life || (!_life && !other) || (!other._life && !*this);
    }
    bool operator==(std::nullptr_t) const { return !*this; }

protected:
    RefBase(void* pointer, const RefBase& other) noexcept : _pointer(pointer), _life(other._life) {
        if (_life) ++_life->holders;
    }

    void* _pointer = nullptr;
    Life* _life = nullptr;

private:
    friend class DelegateBase;
    static void Free(Life* life);
    [[noreturn]] static void ThrowUntracked();
};

/// The tracked object behind a pointer to a class or an interface; null when there is none.
template <class T>
const Tracked* TrackedOf(const T* pointer) {
    if constexpr (std::is_convertible_v<const T*, const Tracked*>) {
        return pointer;
    } else {
        return dynamic_cast<const Tracked*>(pointer);
    }
}

/// Refers to an object owned elsewhere, and tests false once that object is destroyed.
/// `T` may be an interface, and may be incomplete where the reference is only held or passed on.
template <class T>
class Ref : public RefBase {
    /// Anything that can be referred to is `Tracked`, also where its interface does not say so.
    template <class U>
    static constexpr bool Accepts = std::is_same_v<T, Tracked> || std::is_convertible_v<U*, T*>;

public:
    using Element = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires Accepts<U> Ref(U* target) : RefBase(View(target), TrackedOf(target)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && Accepts<U>) Ref(const Ref<U>& other)
        : RefBase(View(other.Get()), other) {}

    /// The target or null. Do not keep the pointer.
    T* Get() const { return static_cast<T*>(Address()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life || !_life->target) ThrowNullReference(typeid(T*), _life != nullptr);
        return static_cast<T*>(_pointer);
    }

    /// The same object as another class or interface; empty when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        if (U* cast = dynamic_cast<U*>(Target())) result.RefBase::operator=({cast, Target()});
        return result;
    }

private:
    template <class U>
    static T* View(U* target) {
        if constexpr (std::is_same_v<T, Tracked>) {
            return const_cast<Tracked*>(TrackedOf(target));
        } else {
            return target;
        }
    }
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
requires std::is_class_v<T>
bool operator==(const RefBase& reference, const T* pointer) {
    return reference.Target() == TrackedOf(pointer);
}

template <class T>
concept RefType = std::is_base_of_v<RefBase, T>;

}  // namespace QZ::Vorlund::Engine

template <class T>
struct std::hash<QZ::Vorlund::Engine::Ref<T>> {
    std::size_t operator()(const QZ::Vorlund::Engine::RefBase& reference) const noexcept {
        return reinterpret_cast<std::size_t>(reference.Identity());
    }
};
