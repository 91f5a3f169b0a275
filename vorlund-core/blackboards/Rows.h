#pragma once

// A code-defined blackboard or an overrider is a list of rows. One row declares its content fields
// and makes its variable:
//
//     class LampBlackboard : public RowBlackboard<
//         Preset<floatCVK, "ChargeCVK">,          // fields "ChargeCVK" and "Charge"
//         Blank<boolCVK, "IsLitCVK">,
//         Imported<IGameObjectPoolKeeperCVK, "PoolModelCVK">,
//         IfSet<Preset<TransformCVK, "AimCVK", "AimPoint">>> {};
#include "vorlund-core/blackboards/CustomVariableBlackboard.h"
#include "vorlund-core/blackboards/VariableBlackboardOverrider.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

/// A field's name as a template argument.
struct FieldName {
    consteval FieldName(const char* name) : FieldName(std::string_view(name)) {}
    consteval explicit FieldName(std::string_view name) { std::ranges::copy(name, text); }

    consteval FieldName WithoutCVK() const {
        const std::string_view name = text;
        if (!name.ends_with("CVK")) throw std::invalid_argument("name the value field too");
        return FieldName(name.substr(0, name.size() - 3));
    }

    char text[48] = {};
};

/// What a row holds, without its types.
struct Row {
    Var<> CreateVariable() const;

    KeyRef key;
    /// Empty for the default of the key's type.
    Any value;
    const char* keyField = "";
    bool imported = false;
    bool optional = false;
};

/// Throws a `NullReferenceError` when a key is missing from a row that is not optional.
VariableDictionary BuildRows(const Object& owner, std::initializer_list<Row> rows);

/// A variable with the default value of its type.
template <class Key, FieldName KeyField>
struct Blank {
    template <class Owner>
    static void DescribeRow(TypeBuilder<Owner>& type) {
        type.Field(KeyField.text, &Blank::key);
    }
    Row ToRow() const { return {key, {}, KeyField.text}; }

    Ref<Key> key;
};

/// A variable whose value is given by a field too.
template <class Key, FieldName KeyField, FieldName ValueField = KeyField.WithoutCVK()>
struct Preset {
    using Form = PresetOf<typename Key::Held>;

    template <class Owner>
    static void DescribeRow(TypeBuilder<Owner>& type) {
        type.Field(KeyField.text, &Preset::key).Field(ValueField.text, &Preset::value);
    }
    Row ToRow() const { return {key, Form::ToValue(value), KeyField.text}; }

    Ref<Key> key;
    typename Form::Stored value = Form::Initial();
};

/// A variable that an importer replaces by that of a global blackboard.
template <class Key, FieldName KeyField>
struct Imported : Blank<Key, KeyField> {
    Row ToRow() const { return {this->key, {}, KeyField.text, true}; }
};

/// A blackboard's row that is left out when its key is not set, as an overrider's rows always are.
template <class Inner>
struct IfSet : Inner {
    Row ToRow() const {
        Row row = Inner::ToRow();
        row.optional = true;
        return row;
    }
};

template <class... Rows>
class RowBlackboard : public CustomVariableBlackboard, public Rows... {
public:
    static void Describe(TypeBuilder<RowBlackboard> type) {
        type.template Base<CustomVariableBlackboard>();
        (Rows::DescribeRow(type), ...);
    }

protected:
    VariableDictionary CreateBlackboard() override { return BuildRows(*this, {Rows::ToRow()...}); }
};

template <class... Rows>
class RowOverrider : public VariableBlackboardOverrider, public Rows... {
public:
    static void Describe(TypeBuilder<RowOverrider> type) {
        type.template Base<VariableBlackboardOverrider>();
        (Rows::DescribeRow(type), ...);
    }

    void ApplyOverrides(const Ref<BaseVariableBlackboard>& blackboard) override {
        for (const Row& row : {Rows::ToRow()...}) Write(*blackboard, row.key, row.value);
    }
};

}  // namespace QZ::Vorlund::Core
