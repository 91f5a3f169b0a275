/*
 * Turns an untyped value into text by looking at its run-time type. Objects speak for themselves
 * through ToString, plain kinds are formatted directly, and a record calls back into the same
 * function for each field, so nested records come out as nested parentheses.
 */
#include "vorlund-core/variables/ValueText.h"

namespace QZ::Vorlund::Core {

namespace {

std::string EnumText(Type type, long long number) {
    // A number without an enumerator is shown as digits, and of several names for one number the
    // first declared is used.
    const std::span<const Enumerator> all = type.Info().enumerators();
    const auto found = std::ranges::find(all, number, &Enumerator::value);
    return found == all.end() ? std::to_string(number) : std::string(found->name);
}

std::string RecordText(const Any& record) {
    std::string text;
    for (const FieldInfo& field : record.GetType().Fields()) {
        text += (text.empty() ? "" : ", ") + ValueText({field.type, field.In(record.Data())});
    }
    return "(" + text + ")";
}

}  // namespace

std::string ValueText(const Any& value) {
    if (value.IsNull()) return {};
    // This comes before the switch so that an object gives its own text. A null target fails the
    // cast and goes on to the kinds.
    if (const auto* object = dynamic_cast<const Object*>(value.Target())) return object->ToString();
    const Type type = value.GetType();
    switch (type.Kind()) {
        case TypeKind::Bool:
            return value.As<bool>() ? "True" : "False";
        case TypeKind::Integer:
            return std::to_string(type.ReadInteger(value.Data()));
        case TypeKind::Real:
            // Each width is formatted as itself: a float 0.1 widened to double first would print
            // as 0.10000000149011612.
            return type == TypeOf<float>() ? fmt::format("{}", value.As<float>())
                                           : fmt::format("{}", value.As<double>());
        case TypeKind::Enum:
            return EnumText(type, type.ReadInteger(value.Data()));
        case TypeKind::Text:
            return value.As<std::string>();
        case TypeKind::Record:
            return RecordText(value);
        default:
            return type.Name();
    }
}

}  // namespace QZ::Vorlund::Core
