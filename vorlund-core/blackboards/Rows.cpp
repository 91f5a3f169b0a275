/*
 * Turns rows into variables, and a list of rows into the dictionary of a code-defined blackboard.
 */
#include "vorlund-core/blackboards/Rows.h"

namespace QZ::Vorlund::Core {

Var<> Row::CreateVariable() const {
    const auto variable = CreateVariableOfType(key->ValueType());
    // An empty value leaves the default that the new variable already has.
    if (!value.IsNull()) variable->SetBoxedValue(value);
    variable->MarkForImport(imported);
    return variable;
}

VariableDictionary BuildRows(const Object& owner, std::initializer_list<Row> rows) {
    VariableDictionary variables;
    for (const Row& row : rows) {
        if (row.key) {
            variables.Add(row.key, row.CreateVariable());
        } else if (!row.optional) {
            // The key is null and cannot tell its class, so the message takes it from the owner's
            // field description.
            const Type keyClass = owner.GetType().FindField(row.keyField)->type;
            throw NullReferenceError(fmt::format("{} needs a {} in \"{}\"", owner.ToString(),
                                                 keyClass.Name(), row.keyField));
        }
    }
    return variables;
}

}  // namespace QZ::Vorlund::Core
