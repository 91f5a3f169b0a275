#include "vorlund-core/variables/VariableFactory.h"

#include "vorlund-core/variables/IdentityKeys.h"

namespace QZ::Vorlund::Core {

namespace {

/// Facts about types, which are the same for every world.
OrderedMap<Type, Type>& VariableClasses() {
    static OrderedMap<Type, Type> classes;
    return classes;
}

}  // namespace

void GameObjectListVariable::Describe(TypeBuilder<GameObjectListVariable> type) {
    type.Base<ExactVariable>().Field("_injectionType", &GameObjectListVariable::_injectionType);
}

void EnrolVariableClass(Type valueType, Type variableClass) {
    VariableClasses()[valueType] = variableClass;
}

Type SelectPreconfiguredType(Type valueType) {
    if (const Type* variableClass = VariableClasses().Find(valueType)) return *variableClass;
    throw std::invalid_argument(fmt::format(
        "No variable can hold {}: register a key class of that type, or call RegisterValueTypes",
        valueType ? valueType.Name() : "a value without a type"));
}

Shared<CustomVariable<>> CreateVariableOfType(Type valueType) {
    const SharedBase variable = SelectPreconfiguredType(valueType).Members().createShared();
    return {static_cast<CustomVariable<>*>(variable.Block()->tracked), variable.Block()};
}

}  // namespace QZ::Vorlund::Core
