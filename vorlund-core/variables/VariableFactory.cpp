#include "vorlund-core/variables/VariableFactory.h"

#include "vorlund-core/variables/IdentityKeys.h"

namespace QZ::Vorlund::Core {

namespace {

struct VariableClass {
    Type made;
    /// The variable class's `VariableType`, known without making one.
    Type reported;
};

/// Facts about types, which are the same for every world.
OrderedMap<Type, VariableClass>& VariableClasses() {
    static OrderedMap<Type, VariableClass> classes;
    return classes;
}

const VariableClass& Select(Type valueType) {
    if (const VariableClass* variableClass = VariableClasses().Find(valueType))
        return *variableClass;
    throw std::invalid_argument(fmt::format(
        "No variable can hold {}: register a key class of that type, or call RegisterValueTypes",
        valueType ? valueType.Name() : "a value without a type"));
}

}  // namespace

void GameObjectListVariable::Describe(TypeBuilder<GameObjectListVariable> type) {
    type.Base<ExactVariable>().Field("_injectionType", &GameObjectListVariable::_injectionType);
}

void EnrolVariableClass(Type valueType, Type variableClass, Type variableType) {
    VariableClasses()[valueType] = {variableClass, variableType};
}

Type SelectPreconfiguredType(Type valueType) {
    return Select(valueType).made;
}

Type SelectVariableType(Type valueType) {
    return Select(valueType).reported;
}

Shared<CustomVariable<>> CreateVariableOfType(Type valueType) {
    const SharedBase variable = SelectPreconfiguredType(valueType).Members().createShared();
    return {static_cast<CustomVariable<>*>(variable.Block()->tracked), variable.Block()};
}

}  // namespace QZ::Vorlund::Core
