/*
 * Erases the types of pointers to data members, methods and readers, so that `TypeBuilder` can
 * store them in plain records. Data members and bases become byte offsets within the described
 * class. A method or a reader is stored beside a function generated for its exact type, which
 * restores that type before the call.
 */
#pragma once

#include <cstring>

#include "engine/reflect/Any.h"
#include "engine/reflect/ClassInfo.h"

namespace QZ::Vorlund::Engine {

/// Turns pointers to members into data. A pointer to a data member is its offset in the C++ ABI of
/// every platform that we build for, which is what lets one untyped routine serve all classes.
namespace Reflection {

template <class T, class V, class C>
std::ptrdiff_t OffsetOf(V C::*member) {
    // The cast adds the place of the base that declares the member: offset 4 in a base that lies
    // 16 bytes into `T` gives 20.
    return __builtin_bit_cast(std::ptrdiff_t, static_cast<V T::*>(member));
}

template <class T, class Base>
std::ptrdiff_t OffsetOfBase() {
    // Offset 0 stands for a `char` at the very start of `Base`, so the result is where `Base`
    // begins within `T`. It is not taken for a null pointer, which this ABI writes as -1.
    return OffsetOf<T>(__builtin_bit_cast(char Base::*, std::ptrdiff_t{0}));
}

template <class C, class Pointer, class R, class... Args>
struct MethodThunk {
    // `self` must already point to the `C` part of the object, since a cast from `void*` adjusts
    // nothing; the offset kept in the `MethodInfo` tells where that part is. `arguments` must hold
    // one entry for each parameter.
    static Any Call(const MethodInfo& info, void* self, const Any* arguments) {
        Pointer method;
        std::memcpy(&method, info.pointer, sizeof method);
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            C* object = static_cast<C*>(self);
            if constexpr (std::is_void_v<R>) {
                (object->*method)(arguments[I].template As<std::remove_cvref_t<Args>>()...);
                return Any();
            } else {
                return Any(
                    (object->*method)(arguments[I].template As<std::remove_cvref_t<Args>>()...));
            }
        }
        (std::index_sequence_for<Args...>());
    }

    static MethodInfo Describe(std::string_view name, Pointer method, std::ptrdiff_t offset) {
        MethodInfo info{name, {}, {TypeOf<Args>()...}, offset, {}, &Call};
        if constexpr (!std::is_void_v<R>) info.result = TypeOf<R>();
        // A pointer to a method is wider than a plain pointer in this ABI and cannot be cast to
        // one, so its bytes are kept. `Call` comes from the same instantiation and reads them back
        // as the same `Pointer`.
        std::memcpy(info.pointer, &method, sizeof method);
        return info;
    }
};

template <class T, class C, class R, class... Args>
MethodInfo MethodOf(std::string_view name, R (C::*method)(Args...)) {
    return MethodThunk<C, decltype(method), R, Args...>::Describe(name, method,
                                                                  OffsetOfBase<T, C>());
}

template <class T, class C, class R, class... Args>
MethodInfo MethodOf(std::string_view name, R (C::*method)(Args...) const) {
    return MethodThunk<C, decltype(method), R, Args...>::Describe(name, method,
                                                                  OffsetOfBase<T, C>());
}

template <class V>
ReadHook HookOf(void (*function)(const Json&, V&, ValueReader&)) {
    using Typed = decltype(function);
    // The lambda captures nothing and so converts to a plain function pointer. Calling `erased` is
    // valid only because it is first cast back to the very type it had.
    return {[](void (*erased)(), const Json& json, void* value, ValueReader& reader) {
                reinterpret_cast<Typed>(erased)(json, *static_cast<V*>(value), reader);
            },
            reinterpret_cast<void (*)()>(function)};
}

}  // namespace Reflection

}  // namespace QZ::Vorlund::Engine
