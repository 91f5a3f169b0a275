#include "vorlund-core/foundation/storage/LazyCloner.h"

#include "engine/reflect/Copier.h"

namespace QZ::Vorlund::Core {

namespace {

/// Throws where the value leads back to a shared value that is being examined.
void RefuseCycles(Type type, const void* value, std::vector<const SharedBlock*>& path) {
    if (type.Kind() == TypeKind::Any) {
        const Any& any = *static_cast<const Any*>(value);
        if (!any.IsNull()) RefuseCycles(any.GetType(), any.Data(), path);
    } else if (type.Kind() == TypeKind::Shared) {
        const SharedBlock* block = static_cast<const SharedBase*>(value)->Block();
        if (!block) return;
        if (std::ranges::count(path, block))
            throw std::runtime_error(type.Name() + " contains itself");
        const Type actual = Type::OfInstance(*block->type);
        path.push_back(block);
        RefuseCycles(actual ? actual : type.Element(),
                     actual ? block->value : static_cast<const SharedBase*>(value)->Address(),
                     path);
        path.pop_back();
    } else if (const ContainerOperations* items = type.Info().container) {
        for (std::size_t i = 0; i < items->size(value); ++i)
            RefuseCycles(type.Element(), items->at(value, i), path);
    } else {
        for (const FieldInfo& field : type.Fields())
            RefuseCycles(field.type, field.In(value), path);
    }
}

Any Clone(Type type, const void* value, std::string_view name) {
    try {
        std::vector<const SharedBlock*> path;
        RefuseCycles(type, value, path);
        Any copy(type, nullptr);
        Copier().Copy(type, copy.Data(), value);
        return copy;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} could not be cloned! {}", name, error.what()));
    }
}

}  // namespace

Any LazyCloner::CloneRecursively(const Any& value) {
    if (value.IsNull()) throw NullReferenceError("There is nothing to clone");
    return Clone(value.GetType(), value.Data(), value.GetType().Name());
}

void LazyCloner::CopyEngineObject(const Ref<Object>& source, const Ref<Object>& target, Type type) {
    for (const FieldInfo& field : type.Fields()) {
        if (!source->GetType().IsA(type) || !target->GetType().IsA(type)) {
            throw std::runtime_error(
                fmt::format("Object type = {}, fieldType = {} {} could not be set!", type.Name(),
                            field.type.Name(), field.name));
        }
        if (field.type.Info().value && field.type.Kind() != TypeKind::Any) {
            Clone(field.type, field.In(source.Get()), field.name)
                .CopyTo(field.type, field.In(target.Get()));
        } else {
            Copier().Copy(field.type, field.In(target.Get()), field.In(source.Get()));
        }
    }
}

}  // namespace QZ::Vorlund::Core
