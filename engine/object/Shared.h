#pragma once

#include <utility>

#include "engine/object/Ref.h"

namespace QZ::Vorlund::Engine {

/// The header in front of a shared value.
struct SharedBlock {
    virtual ~SharedBlock() = default;

    std::uint32_t owners = 0;
    const std::type_info* type = nullptr;
    void* value = nullptr;
    Tracked* tracked = nullptr;
};

/// What every `Shared<T>` is made of, for code that handles shared values of any type.
class SharedBase {
public:
    SharedBase() = default;
    /// One more owner of `block`, which sees its value as `pointer`.
    SharedBase(void* pointer, SharedBlock* block) noexcept
        : _pointer(pointer), _block(pointer ? block : nullptr) {
        if (_block) ++_block->owners;
    }
    SharedBase(const SharedBase& other) noexcept : SharedBase(other._pointer, other._block) {}
    SharedBase(SharedBase&& other) noexcept : _pointer(other._pointer), _block(other._block) {
        other._pointer = other._block = nullptr;
    }
    SharedBase& operator=(const SharedBase& other) noexcept;
    ~SharedBase() {
        if (_block && --_block->owners == 0) Free(_block);
    }

    explicit operator bool() const { return _block; }
    void* Address() const { return _pointer; }
    SharedBlock* Block() const { return _block; }

    bool operator==(const SharedBase& other) const { return _block == other._block; }
    bool operator==(std::nullptr_t) const { return !_block; }

    /// Ties a new block to the value that it holds.
    static void Adopt(SharedBlock& block, const std::type_info& type, void* value,
                      Tracked* tracked);
    /// The block that owns `object`; throws when it was not made by `MakeShared`.
    static SharedBlock* BlockOf(const Tracked& object);

protected:
    void* _pointer = nullptr;
    SharedBlock* _block = nullptr;

private:
    friend class DelegateBase;
    static void Free(SharedBlock* block);
};

/// Owns a value jointly with every other `Shared` of it. Compares by identity.
template <class T>
class Shared : public SharedBase {
public:
    using Element = T;

    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(T* pointer, SharedBlock* block) : SharedBase(pointer, block) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Shared(const Shared<U>& other)
        : Shared(other.Get(), other.Block()) {}

    T* Get() const { return static_cast<T*>(_pointer); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_pointer) ThrowNullReference(typeid(T*), false);
        return static_cast<T*>(_pointer);
    }

    /// A reference that does not keep the value alive.
    template <class U>
    requires std::is_convertible_v<T*, U*>
    operator Ref<U>() const { return Get(); }

    /// The same value as another class or interface; empty when it is none.
    template <class U>
    Shared<U> As() const {
        return {dynamic_cast<U*>(Get()), _block};
    }
};

template <class T>
struct SharedBox final : SharedBlock {
    template <class... Args>
    explicit SharedBox(Args&&... args) : held(std::forward<Args>(args)...) {
        Tracked* asTracked = nullptr;
        if constexpr (std::is_convertible_v<T*, Tracked*>) asTracked = &held;
        SharedBase::Adopt(*this, typeid(T), &held, asTracked);
    }

    T held;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    auto* box = new SharedBox<T>(std::forward<Args>(args)...);
    return {&box->held, box};
}

/// One more owner of a tracked object that `MakeShared` made. Not for use in its constructor.
template <class T>
Shared<T> SharedFrom(T* object) {
    return {object, SharedBase::BlockOf(*TrackedOf(object))};
}

template <class T>
concept SharedType = std::is_base_of_v<SharedBase, T>;

}  // namespace QZ::Vorlund::Engine

template <class T>
struct std::hash<QZ::Vorlund::Engine::Shared<T>> {
    std::size_t operator()(const QZ::Vorlund::Engine::SharedBase& shared) const noexcept {
        return reinterpret_cast<std::size_t>(shared.Block());
    }
};
