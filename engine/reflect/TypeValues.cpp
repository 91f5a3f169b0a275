// The operations of `Type` on untyped storage.
#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/reflect/Any.h"
#include "engine/reflect/ClassInfo.h"

namespace QZ::Vorlund::Engine {

namespace {

// `ReadInteger` and `WriteInteger` copy the first bytes of a `long long`, and only in this byte
// order are those its low bytes.
static_assert(std::endian::native == std::endian::little);

template <class T>
bool EqualAs(const void* a, const void* b) {
    return *static_cast<const T*>(a) == *static_cast<const T*>(b);
}

// Compares place by place, so the same entries in another order are not equal. Keys are compared
// only where the container offers `keyAt`.
bool EqualContainers(Type type, const void* a, const void* b) {
    const ContainerOperations& items = *type.Info().container;
    if (items.size(a) != items.size(b)) return false;
    for (std::size_t i = 0; i < items.size(a); ++i) {
        if (items.keyAt && !type.Key().Equal(items.keyAt(a, i), items.keyAt(b, i))) return false;
        if (!type.Element().Equal(items.at(a, i), items.at(b, i))) return false;
    }
    return true;
}

/// Cuts a number down to what an integer of this type can hold.
long long Narrowed(const TypeInfo& info, long long number) {
    // The shift up drops the bits that do not fit, and the shift down fills with the sign or with
    // zeros. For one byte the shift is 56: 200 comes back as -56 when signed and as 200 when
    // unsigned. At eight bytes nothing changes.
    const auto spare = 64 - 8 * info.size;
    const auto raised = static_cast<unsigned long long>(number) << spare;
    return info.isSigned ? static_cast<long long>(raised) >> spare : raised >> spare;
}

}  // namespace

bool Type::Equal(const void* a, const void* b) const {
    switch (Kind()) {
        case TypeKind::Real:
            // Reals are compared as numbers, not bytes: 0 equals -0, and NaN differs even from
            // itself.
            return _info->size == sizeof(float) ? EqualAs<float>(a, b) : EqualAs<double>(a, b);
        case TypeKind::Text:
            return EqualAs<std::string>(a, b);
        case TypeKind::Ref:
            return EqualAs<RefBase>(a, b);
        case TypeKind::Shared:
            return EqualAs<SharedBase>(a, b);
        case TypeKind::Any:
            return EqualAs<Any>(a, b);
        case TypeKind::List:
        case TypeKind::Map:
            return EqualContainers(*this, a, b);
        case TypeKind::Record:
            // Only described fields count; a member left out of the description cannot make two
            // records differ.
            return std::ranges::all_of(Fields(), [&](const FieldInfo& field) {
                return field.type.Equal(field.In(a), field.In(b));
            });
        default:
            return std::memcmp(a, b, _info->size) == 0;
    }
}

// The copy leaves the upper bytes zero, so a signed two-byte -2 first arrives as 65534; `Narrowed`
// restores the sign.
long long Type::ReadInteger(const void* value) const {
    long long number = 0;
    std::memcpy(&number, value, Info().size);
    return Narrowed(*_info, number);
}

bool Type::WriteInteger(void* value, long long number) const {
    // A number that does not survive the narrowing is refused and the storage stays as it was: 300
    // in an unsigned byte would become 44.
    if (Narrowed(Info(), number) != number) return false;
    std::memcpy(value, &number, _info->size);
    return true;
}

// A null target empties the reference. A target that the element's `cast` turns down gives false
// and leaves the old reference in place.
bool Type::WriteRef(void* value, Tracked* target) const {
    void* view = target ? Element().Info().cast(target) : nullptr;
    if (target && !view) return false;
    *static_cast<RefBase*>(value) = RefBase(view, target);
    return true;
}

bool Type::WriteShared(void* value, const SharedBase& target) const {
    SharedBlock* block = target.Block();
    void* view = nullptr;
    if (block) {
        const TypeInfo& element = Element().Info();
        if (*block->type == *element.id) {
            // One C++ type can stand for several described types, as `ValueList` does for every
            // element type. `fits` looks at the value itself to tell them apart.
            if (!element.fits || element.fits(element, block->value)) view = block->value;
        } else if (block->tracked && element.cast) {
            // A block of another type can still be viewed as the element, such as through a base
            // or an interface, if it holds a tracked object.
            view = element.cast(block->tracked);
        }
        if (!view) return false;
    }
    *static_cast<SharedBase*>(value) = SharedBase(view, block);
    return true;
}

}  // namespace QZ::Vorlund::Engine
