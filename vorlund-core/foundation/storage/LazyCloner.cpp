#include "vorlund-core/foundation/storage/LazyCloner.h"

#include "engine/reflect/CopyWalk.h"

namespace QZ::Vorlund::Core {

namespace {

/// Numbers and texts, but not the wide decimal number, which is copied like a value of its own.
bool IsPrimitive(Type type) {
    const TypeKind kind = type.Kind();
    return kind == TypeKind::Bool || kind == TypeKind::Integer || kind == TypeKind::Text ||
           (kind == TypeKind::Real && type != TypeOf<long double>());
}

/// The fields that `type` describes below the engine's classes: the engine's own state, such as a
/// component's enabled flag, is the engine's to change, and these come first.
std::span<const FieldInfo> OwnFields(Type type) {
    std::size_t engine = 0;
    for (const Type base : {TypeOf<Component>(), TypeOf<DataAsset>()}) {
        if (type.IsA(base)) engine = base.Fields().size();
    }
    return std::span(type.Fields()).subspan(engine);
}

[[noreturn]] void ThrowMissing() {
    throw NullReferenceError("There is nothing to clone");
}

/// Copies one value at a time, by the type that it has at run time. Each copy of a field is made
/// afresh: two fields that share a value get a copy each.
class Cloner final : public CopyWalk {
public:
    /// Over the fields of `type`, a class of both objects.
    void CopyFields(Type type, void* to, const void* from) override {
        CopyEach(type.Fields(), to, from);
    }
    void CopyEach(std::span<const FieldInfo> fields, void* to, const void* from) {
        for (const FieldInfo& field : fields) {
            try {
                Copy(field.type, field.In(to), field.In(from));
            } catch (const std::exception&) {
                // What went wrong deeper down is replaced by the field that it happened in.
                throw std::runtime_error(std::string(field.name) + " could not be cloned!");
            }
        }
    }

private:
    /// An engine object is shared, never duplicated.
    void CopyRef(RefBase& to, const RefBase& from) override { to = from; }

    void CopyAny(Any& to, const Any& from) override {
        if (from.IsNull()) ThrowMissing();
        CopyWalk::CopyAny(to, from);
    }

    void CopyShared(Type type, SharedBase& to, const SharedBase& from) override {
        const SharedBlock* block = from.Block();
        if (!block) ThrowMissing();
        // One might expect a value that contains itself to be followed like any other, but the
        // copy would then never end; it is refused.
        if (std::ranges::count(_path, block))
            throw std::runtime_error(type.Name() + " contains itself");
        const Type held = RunTimeType(type, *block);
        const SharedBase copy = MakeHeld(type, held);
        if (!copy) throw InvalidCastError("Cannot make a new " + held.Name());
        _path.push_back(block);
        Copy(held, copy.Block()->value, block->value);
        _path.pop_back();
        to = SameView(from, copy);
    }

    static Type RunTimeType(Type type, const SharedBlock& block) {
        const Type held = HeldType(type, block);
        if (!held) throw InvalidCastError(ShortTypeName(*block.type) + " is not registered");
        return held;
    }

    /// The first element's type at run time decides for all: primitives and texts are taken over,
    /// anything else is copied. Keys are always the source's own.
    void CopyItems(Type type, void* to, const void* from) override {
        const ContainerOperations& items = *type.Info().container;
        const bool takeOver = items.size(from) > 0 && TakesOver(type.Element(), items.at(from, 0));
        FillItems(type, to, from, false, !takeOver);
    }

    static bool TakesOver(Type element, const void* first) {
        switch (element.Kind()) {
            case TypeKind::Any: {
                const Any& any = *static_cast<const Any*>(first);
                if (any.IsNull()) ThrowMissing();
                return IsPrimitive(any.GetType());
            }
            case TypeKind::Shared: {
                const SharedBlock* block = static_cast<const SharedBase*>(first)->Block();
                if (!block) ThrowMissing();
                return IsPrimitive(RunTimeType(element, *block));
            }
            case TypeKind::Ref:
                if (!*static_cast<const RefBase*>(first)) ThrowMissing();
                return false;
            default:
                return IsPrimitive(element);
        }
    }

    std::vector<const SharedBlock*> _path;
};

}  // namespace

Any LazyCloner::CloneRecursively(const Any& value) {
    if (value.IsNull()) ThrowMissing();
    Any copy(value.GetType(), nullptr);
    Cloner().Copy(value.GetType(), copy.Data(), value.Data());
    return copy;
}

void LazyCloner::CopyEngineObject(const Ref<Object>& source, const Ref<Object>& target, Type type) {
    const std::span<const FieldInfo> fields = OwnFields(type);
    if (!source->GetType().IsA(type) || !target->GetType().IsA(type)) {
        if (fields.empty()) return;
        const FieldInfo* field = &fields.front();
        if (IsPrimitive(field->type)) {
            throw std::runtime_error(
                fmt::format("Object type = {}, fieldType = {} {} could not be set!", type.Name(),
                            field->type.Name(), field->name));
        }
        throw std::runtime_error(std::string(field->name) + " could not be cloned!");
    }
    Cloner().CopyEach(fields, target.Get(), source.Get());
}

}  // namespace QZ::Vorlund::Core
