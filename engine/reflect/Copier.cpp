#include "engine/reflect/Copier.h"

#include <cstring>

namespace QZ::Vorlund::Engine {

namespace {

/// The address in `copy` that corresponds to `view` in `original`.
void* Counterpart(const void* view, const void* original, void* copy) {
    return static_cast<char*>(copy) +
           (static_cast<const char*>(view) - static_cast<const char*>(original));
}

}  // namespace

Copier::~Copier() {
    for (Life* life : _redirected) life->copy = nullptr;
}

void Copier::Redirect(const Tracked& original, Tracked& copy) {
    if (!original._life) return;  // Nothing refers to it.
    if (_redirected.empty()) _redirected.reserve(64);
    _redirected.emplace_back(original._life)->copy = &copy;
}

void Copier::Copy(Type type, void* to, const void* from) {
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
            return CopyContainer(type, to, from);
        case TypeKind::Record:
            if (type == TypeOf<Type>()) return info.value->assign(to, from);
            for (const FieldInfo& field : type.Fields()) {
                Copy(field.type, field.In(to), field.In(from));
            }
            return;
        case TypeKind::Any: {
            const Any& source = *static_cast<const Any*>(from);
            Any& target = *static_cast<Any*>(to) = Any(source.GetType(), nullptr);
            if (source.GetType()) Copy(source.GetType(), target.Data(), source.Data());
            return;
        }
        default:
            std::memcpy(to, from, info.size);
    }
}

void Copier::CopyRef(RefBase& to, const RefBase& from) {
    Tracked* copy = from ? from.Target()->_life->copy : nullptr;
    to = copy ? RefBase(Counterpart(from.Address(), from.Target(), copy), copy) : from;
}

void Copier::CopyShared(Type type, SharedBase& to, const SharedBase& from) {
    const SharedBlock* block = from.Block();
    if (!block) {
        to = {};
        return;
    }
    if (!_sharedCopies.Contains(block)) {
        const bool exact = *block->type == *type.Element().Info().id;
        const Type actual = exact ? type.Element() : Type::OfInstance(*block->type);
        const auto make = exact    ? type.Info().makeShared
                          : actual ? actual.Members().createShared
                                   : nullptr;
        if (!make) {
            throw InvalidCastError("Cannot copy a " + ShortTypeName(*block->type) +
                                   ": it is not registered, or has no default constructor");
        }
        SharedBlock* copy = _sharedCopies.Add(block, make()).Block();
        if (block->tracked) Redirect(*block->tracked, *copy->tracked);
        Copy(actual, copy->value, block->value);
    }
    SharedBlock* copy = _sharedCopies.At(block).Block();
    to = SharedBase(Counterpart(from.Address(), block->value, copy->value), copy);
}

void Copier::CopyContainer(Type type, void* to, const void* from) {
    const ContainerOperations& items = *type.Info().container;
    const Type keyType = items.isSet ? type.Element() : type.Key();
    const auto keyAt = items.isSet ? items.at : items.keyAt;
    items.clear(to);
    for (std::size_t i = 0, count = items.size(from); i < count; ++i) {
        Any key(keyType, nullptr);
        if (keyType) Copy(keyType, key.Data(), keyAt(from, i));
        if (void* slot = items.insert(to, key.Data()))
            Copy(type.Element(), slot, items.at(from, i));
    }
}

}  // namespace QZ::Vorlund::Engine
