#include "vorlund-core/foundation/storage/LazyCloner.h"

namespace QZ::Vorlund::Core {

namespace {

bool IsPrimitive(TypeKind kind) {
    return kind == TypeKind::Bool || kind == TypeKind::Integer || kind == TypeKind::Real ||
           kind == TypeKind::Text;
}

[[noreturn]] void ThrowMissing() {
    throw NullReferenceError("There is nothing to clone");
}

void Assign(Type type, void* to, const void* from) {
    type.Info().value->assign(to, from);
}

/// Copies one value at a time, by the type that it has at run time. Each copy of a field is made
/// afresh: two fields that share a value get a copy each.
class Cloner {
public:
    /// `to` holds a default value of `type`.
    void CloneInto(Type type, void* to, const void* from) {
        switch (type.Kind()) {
            case TypeKind::Ref:  // An engine object is shared, never duplicated.
                return Assign(type, to, from);
            case TypeKind::Any:
                return CloneAny(*static_cast<Any*>(to), *static_cast<const Any*>(from));
            case TypeKind::Shared:
                return CloneShared(type, *static_cast<SharedBase*>(to),
                                   *static_cast<const SharedBase*>(from));
            case TypeKind::List:
            case TypeKind::Map:
                return FillElements(type, to, from);
            case TypeKind::Record:
                if (type != TypeOf<Type>()) return CopyFields(type, to, from);
                [[fallthrough]];
            default:
                return Assign(type, to, from);
        }
    }

    /// Over the fields of `type`, a class of both objects.
    void CopyFields(Type type, void* to, const void* from) {
        for (const FieldInfo& field : type.Fields()) {
            if (IsPrimitive(field.type.Kind()) || field.type.Kind() == TypeKind::Ref) {
                Assign(field.type, field.In(to), field.In(from));
                continue;
            }
            try {
                CloneInto(field.type, field.In(to), field.In(from));
            } catch (const std::exception&) {
                // What went wrong deeper down is replaced by the field that it happened in.
                throw std::runtime_error(std::string(field.name) + " could not be cloned!");
            }
        }
    }

private:
    void CloneAny(Any& to, const Any& from) {
        if (from.IsNull()) ThrowMissing();
        to = Any(from.GetType(), nullptr);
        CloneInto(from.GetType(), to.Data(), from.Data());
    }

    void CloneShared(Type type, SharedBase& to, const SharedBase& from) {
        const SharedBlock* block = from.Block();
        if (!block) ThrowMissing();
        // One might expect a value that contains itself to be followed like any other, but the
        // copy would then never end; it is refused.
        if (std::ranges::count(_path, block))
            throw std::runtime_error(type.Name() + " contains itself");
        const Type actual = RunTimeType(type, *block);
        const bool exact = actual == type.Element();
        const auto make = exact ? type.Info().makeShared : actual.Members().createShared;
        if (!make) throw InvalidCastError("Cannot make a new " + actual.Name());
        const SharedBase copy = make();
        _path.push_back(block);
        CloneInto(actual, copy.Block()->value, block->value);
        _path.pop_back();
        const std::ptrdiff_t view =
            static_cast<const char*>(from.Address()) - static_cast<const char*>(block->value);
        to = SharedBase(static_cast<char*>(copy.Block()->value) + view, copy.Block());
    }

    static Type RunTimeType(Type type, const SharedBlock& block) {
        if (*block.type == *type.Element().Info().id) return type.Element();
        const Type actual = Type::OfInstance(*block.type);
        if (!actual) throw InvalidCastError(ShortTypeName(*block.type) + " is not registered");
        return actual;
    }

    /// The first element's type at run time decides for all: primitives and texts are taken over,
    /// anything else is copied. Keys are always the source's own.
    static bool TakesOver(Type element, const void* first) {
        switch (element.Kind()) {
            case TypeKind::Any: {
                const Any& any = *static_cast<const Any*>(first);
                if (any.IsNull()) ThrowMissing();
                return IsPrimitive(any.GetType().Kind());
            }
            case TypeKind::Shared: {
                const SharedBlock* block = static_cast<const SharedBase*>(first)->Block();
                if (!block) ThrowMissing();
                return IsPrimitive(RunTimeType(element, *block).Kind());
            }
            case TypeKind::Ref:
                if (!*static_cast<const RefBase*>(first)) ThrowMissing();
                return false;
            default:
                return IsPrimitive(element.Kind());
        }
    }

    void FillElements(Type type, void* to, const void* from) {
        const ContainerOperations& items = *type.Info().container;
        const Type element = type.Element();
        items.clear(to);
        const std::size_t count = items.size(from);
        if (count == 0) return;
        const bool takeOver = TakesOver(element, items.at(from, 0));
        for (std::size_t i = 0; i < count; ++i) {
            const void* item = items.at(from, i);
            if (items.isSet) {
                if (takeOver) {
                    items.insert(to, item);
                } else {
                    Any copy(element, nullptr);
                    CloneInto(element, copy.Data(), item);
                    items.insert(to, copy.Data());
                }
                continue;
            }
            void* slot = items.insert(to, items.keyAt ? items.keyAt(from, i) : nullptr);
            takeOver ? Assign(element, slot, item) : CloneInto(element, slot, item);
        }
    }

    std::vector<const SharedBlock*> _path;
};

}  // namespace

Any LazyCloner::CloneRecursively(const Any& value) {
    if (value.IsNull()) ThrowMissing();
    Any copy(value.GetType(), nullptr);
    Cloner().CloneInto(value.GetType(), copy.Data(), value.Data());
    return copy;
}

void LazyCloner::CopyEngineObject(const Ref<Object>& source, const Ref<Object>& target, Type type) {
    if (!source->GetType().IsA(type) || !target->GetType().IsA(type)) {
        if (type.Fields().empty()) return;
        const FieldInfo* field = &type.Fields().front();
        if (IsPrimitive(field->type.Kind())) {
            throw std::runtime_error(
                fmt::format("Object type = {}, fieldType = {} {} could not be set!", type.Name(),
                            field->type.Name(), field->name));
        }
        throw std::runtime_error(std::string(field->name) + " could not be cloned!");
    }
    Cloner().CopyFields(type, target.Get(), source.Get());
}

}  // namespace QZ::Vorlund::Core
