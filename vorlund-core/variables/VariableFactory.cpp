#include "vorlund-core/variables/VariableFactory.h"

#include "vorlund-core/variables/IdentityKeys.h"

namespace QZ::Vorlund::Core {

namespace {

/// The current world's variable classes, by the value type that each holds: read from its registry
/// on first use, and again when a value type is missing and the registry has grown since.
class VariableClassTable {
public:
    const VariableClassInfo* Find(Type valueType) {
        const VariableClassInfo* found = _classes.Find(valueType);
        if (found || !Read()) return found;
        return _classes.Find(valueType);
    }

private:
    /// Whether there was anything new to read.
    bool Read() {
        const TypeRegistry& types = World::Current().Types();
        if (types.Size() == _read) return false;
        _read = types.Size();
        for (const Type type : types.Types()) {
            const Type held = type.Pointee();
            if (const auto* info = held.Members().attributes.Find<VariableClassInfo>())
                _classes[info->valueType] = *info;
        }
        return true;
    }

    OrderedMap<Type, VariableClassInfo> _classes;
    std::size_t _read = 0;
};

const VariableClassInfo& Select(Type valueType) {
    if (const VariableClassInfo* variableClass = Service<VariableClassTable>().Find(valueType))
        return *variableClass;
    throw std::invalid_argument(fmt::format(
        "No variable can hold {}: register a key class of that type, or call RegisterValueTypes",
        valueType ? valueType.Name() : "a value without a type"));
}

}  // namespace

void GameObjectListVariable::Describe(TypeBuilder<GameObjectListVariable> type) {
    type.Base<ExactVariable>().Field("_injectionType", &GameObjectListVariable::_injectionType);
}

Type SelectPreconfiguredType(Type valueType) {
    return Select(valueType).made;
}

Type SelectVariableType(Type valueType) {
    return Select(valueType).reported;
}

Var<> AdaptGraphVariable(const Shared<GraphVariable>& variable) {
    const VariableClassInfo* info = Service<VariableClassTable>().Find(variable->ValueType());
    return info ? info->adapt(variable) : GraphVariableAdapter<Any>::Make(variable);
}

Shared<CustomVariable<>> CreateVariableOfType(Type valueType) {
    const SharedBase variable = SelectPreconfiguredType(valueType).Members().createShared();
    return {static_cast<CustomVariable<>*>(variable.Block()->tracked), variable.Block()};
}

}  // namespace QZ::Vorlund::Core
