/*
 * Stores one value of a type known only at run time, using the construct, assign and destroy
 * functions in that type's record. Small values live inside the object and larger ones on the
 * heap. Fill expects an empty object and Reset brings it back to that state, so assignment runs
 * them in that order. Conversions between kinds of reference go through the tracked object or the
 * shared block.
 */
#include "engine/reflect/Any.h"

#include <fmt/core.h>

#include "engine/reflect/TypeBuilder.h"

namespace QZ::Vorlund::Engine {

Any::Any(const char* text) : Any(std::string(text)) {}

Any::Any(Type type, const void* value) {
    Fill(type, value);
}

Any::Any(const Any& other) {
    Fill(other._type, other._data);
}

Any& Any::operator=(const Any& other) {
    // This value may be what keeps `other` alive.
    const Any kept(other);
    Reset();
    Fill(kept._type, kept._data);
    return *this;
}

Any::~Any() {
    Reset();
}

bool Any::IsNull() const {
    if (!_type) return true;
    if (_type.Kind() == TypeKind::Ref) return !*static_cast<const RefBase*>(_data);
    return _type.Kind() == TypeKind::Shared && !*static_cast<const SharedBase*>(_data);
}

Tracked* Any::Target() const {
    if (IsNull() || !_type.IsReference()) return nullptr;
    if (_type.Kind() == TypeKind::Ref) return static_cast<const RefBase*>(_data)->Target();
    // This is null for a shared value whose class is not tracked.
    return static_cast<const SharedBase*>(_data)->Block()->tracked;
}

bool Any::TryCopyTo(Type type, void* value) const {
    if (type == _type) {
        type.Info().value->assign(value, _data);
        return true;
    }
    switch (type.Kind()) {
        case TypeKind::Any:
            *static_cast<Any*>(value) = *this;
            return true;
        case TypeKind::Ref:
            // A null clears the reference. Without the check, a value that has no tracked object
            // would be written as null and reported as a success.
            return (IsNull() || Target()) && type.WriteRef(value, Target());
        case TypeKind::Shared:
            // An empty Any also counts as a null reference here.
            if (IsNull()) return type.WriteShared(value, {});
            return _type.Kind() == TypeKind::Shared &&
                   type.WriteShared(value, *static_cast<const SharedBase*>(_data));
        default:
            return false;
    }
}

void Any::CopyTo(Type type, void* value) const {
    if (TryCopyTo(type, value)) return;
    throw InvalidCastError(
        fmt::format("Cannot take {} as {}", _type ? _type.Name() : "nothing", type.Name()));
}

bool Any::operator==(const Any& other) const {
    // Nulls are equal whatever their types, so an empty Any equals a null reference.
    if (IsNull() || other.IsNull()) return IsNull() && other.IsNull();
    // References compare by object, so a Ref and a Shared to the same one are equal.
    if (Target()) return Target() == other.Target();
    return _type == other._type && _type.Equal(_data, other._data);
}

void Any::Reset() {
    if (!_type) return;
    _type.Info().value->destroy(_data);
    // Only a heap block is freed; the inline buffer is part of this object.
    if (_data != _inline) ::operator delete(_data);
    _type = {};
    _data = nullptr;
}

void Any::Fill(Type type, const void* value) {
    if (!type) return;
    const TypeInfo& info = type.Info();
    if (info.kind == TypeKind::Any) {
        // An Any is unwrapped, so one never holds another directly. A null or empty source leaves
        // this one empty.
        if (const auto* inner = static_cast<const Any*>(value)) Fill(inner->_type, inner->_data);
        return;
    }
    if (!info.value) throw InvalidCastError(type.Name() + " can only be held by reference");
    // A value of 32 bytes stays inline, and one of 33 goes to the heap.
    _data = info.size <= sizeof _inline ? _inline : ::operator new(info.size);
    info.value->construct(_data);
    _type = type;
    // Assignment needs a live object, hence the construction first. Without a source the default
    // value stays.
    if (value) info.value->assign(_data, value);
}

}  // namespace QZ::Vorlund::Engine
