/*
 * Walks a value by its described type and copies it part by part. Copy picks a routine by kind,
 * and lists, records and Any values lead back into it for their contents. References and shared
 * values are left to the derived class, which decides what they point to. The helpers at the end
 * recreate a shared value with the class it really has.
 */
#include "engine/reflect/CopyWalk.h"

#include <cstring>

namespace QZ::Vorlund::Engine {

void CopyWalk::Copy(Type type, void* to, const void* from) {
    const TypeInfo& info = type.Info();
    switch (info.kind) {
        case TypeKind::Text:
            return info.value->assign(to, from);
        case TypeKind::Ref:
            return CopyRef(*static_cast<RefBase*>(to), *static_cast<const RefBase*>(from));
        case TypeKind::Shared:
            return CopyShared(type, *static_cast<SharedBase*>(to),
                              *static_cast<const SharedBase*>(from));
        case TypeKind::List:
        case TypeKind::Map:
            return CopyItems(type, to, from);
        case TypeKind::Record:
            // A Type is a record by kind but is copied as one value, not field by field.
            if (type == TypeOf<Type>()) return info.value->assign(to, from);
            return CopyFields(type, to, from);
        case TypeKind::Any:
            return CopyAny(*static_cast<Any*>(to), *static_cast<const Any*>(from));
        default:
            // The remaining kinds are copied as raw bytes, so they must own nothing.
            std::memcpy(to, from, info.size);
    }
}

void CopyWalk::CopyItems(Type type, void* to, const void* from) {
    FillItems(type, to, from, true, true);
}

void CopyWalk::CopyFields(Type type, void* to, const void* from) {
    // Members that are not described keep whatever the destination already had.
    for (const FieldInfo& field : type.Fields()) Copy(field.type, field.In(to), field.In(from));
}

void CopyWalk::CopyAny(Any& to, const Any& from) {
    // A default value of the same type comes first, to give the copy storage to write into.
    to = Any(from.GetType(), nullptr);
    if (from.GetType()) Copy(from.GetType(), to.Data(), from.Data());
}

void CopyWalk::FillItems(Type type, void* to, const void* from, bool copyKeys, bool copyElements) {
    const ContainerOperations& items = *type.Info().container;
    const Type element = type.Element();
    // The destination is emptied before the source is read, so the two must be different
    // containers.
    items.clear(to);
    for (std::size_t i = 0, count = items.size(from); i < count; ++i) {
        const void* item = items.at(from, i);
        if (items.isSet) {
            if (!copyElements) {
                items.insert(to, item);
                continue;
            }
            // A set needs the finished element, so the copy is built in a temporary and then
            // inserted.
            Any copy(element, nullptr);
            Copy(element, copy.Data(), item);
            items.insert(to, copy.Data());
            continue;
        }
        Any key;
        // Stays null for a list, whose insertion ignores the key.
        const void* keyAt = items.keyAt ? items.keyAt(from, i) : nullptr;
        if (keyAt && copyKeys) {
            key = Any(type.Key(), nullptr);
            Copy(type.Key(), key.Data(), keyAt);
            // Points into the local key, which lives until the insertion below is done.
            keyAt = key.Data();
        }
        void* slot = items.insert(to, keyAt);
        // The slot already holds a default element, which is filled in depth or simply assigned.
        copyElements ? Copy(element, slot, item) : element.Info().value->assign(slot, item);
    }
}

Type CopyWalk::HeldType(Type type, const SharedBlock& block) {
    // The declared class is tried first. A block holding a derived class is looked up by its
    // run-time type, which may give no type.
    if (*block.type == *type.Element().Info().id) return type.Element();
    return Type::OfInstance(*block.type);
}

SharedBase CopyWalk::MakeHeld(Type type, Type held) {
    if (held == type.Element()) return type.NewShared();
    const auto create = held ? held.Members().createShared : nullptr;
    // The result is empty when the class is unknown or cannot be created, and the caller must
    // check for that.
    return create ? create() : SharedBase();
}

SharedBase CopyWalk::SameView(const SharedBase& from, const SharedBase& copy) {
    // The pointer may lead to a base or a member inside the shared value. If it is 8 bytes in, the
    // result is 8 bytes into the copy, which holds only if both blocks contain the same class.
    const std::ptrdiff_t view =
        static_cast<const char*>(from.Address()) - static_cast<const char*>(from.Block()->value);
    return SharedBase(static_cast<char*>(copy.Block()->value) + view, copy.Block());
}

}  // namespace QZ::Vorlund::Engine
