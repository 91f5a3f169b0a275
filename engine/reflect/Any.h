#pragma once

#include "engine/reflect/TypeOf.h"

namespace QZ::Vorlund::Engine {

/// A value with its type, or nothing. A reference stays a reference, and can be taken as any class
/// or interface that its target has; every other value only as exactly its own type.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const char* text);
    template <class T>
    requires(!std::is_same_v<T, Any> && !std::is_pointer_v<T> && !std::is_array_v<T> &&
             !std::is_polymorphic_v<T>) explicit Any(const T& value)
        : Any(TypeOf<T>(), &value) {}
    /// A copy of `*value`, or the type's default when `value` is null.
    Any(Type type, const void* value);
    Any(const Any& other);
    Any& operator=(const Any& other);
    ~Any();

    /// No type when empty.
    Type GetType() const { return _type; }
    /// Empty, or a reference to nothing.
    bool IsNull() const;
    const void* Data() const { return _data; }
    void* Data() { return _data; }
    /// The tracked object that a reference points to; null for any other value.
    Tracked* Target() const;

    /// Writes the value into storage of `type`; false, with nothing written, when it does not fit.
    bool TryCopyTo(Type type, void* value) const;
    /// The same, but throws an `InvalidCastError`.
    void CopyTo(Type type, void* value) const;

    template <class T>
    bool TryGet(T& value) const {
        return TryCopyTo(TypeOf<T>(), &value);
    }
    template <class T>
    T As() const {
        T value{};
        CopyTo(TypeOf<T>(), &value);
        return value;
    }

    bool operator==(const Any& other) const;

private:
    void Reset();
    void Fill(Type type, const void* value);

    Type _type;
    void* _data = nullptr;
    alignas(8) char _inline[32];
};

}  // namespace QZ::Vorlund::Engine
