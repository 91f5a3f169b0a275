#pragma once

#include "vorlund-core/blackboards/IVariableBlackboard.h"
#include "vorlund-core/variables/AssetId.h"
#include "vorlund-core/variables/KeywordInfo.h"
#include "vorlund-core/variables/Presets.h"
#include "vorlund-core/variables/VariableFactory.h"

namespace QZ::Vorlund::Core {

/// A key asset of any value type. Its id defaults to its name.
template <>
class CustomVariableKey<> : public DataAsset, public ICustomVariableKeyProvider {
public:
    using Blackboard = Ref<IVariableBlackboard>;

    static void Describe(TypeBuilder<CustomVariableKey> type);

    std::string ID() const {
        return _addPrefixKeywords ? _prefixKeyword + "_" + _id.Text() : _id.Text();
    }
    std::string StringID() const override { return ID(); }
    std::string VariableID() const override { return ID(); }
    std::string GlobalBlackboardID() const override;
    std::vector<std::string> ImportableBlackboardIDs() const override;
    Type ValueType() const final { return _valueType; }
    Type VariableType() const final;

    Var<> GetCustomVariableBoxed(const Blackboard& blackboard) const;
    /// Makes `to` share the variable object of `from`, if that has one. Both do the same.
    void ReplaceOrAdd(const Blackboard& from, const Blackboard& to) const;
    void ReplaceIfExists(const Blackboard& from, const Blackboard& to) const;
    /// Copies the value, with change events, if both have the variable.
    virtual void MatchValueIfExists(const Blackboard& from, const Blackboard& to) const = 0;

    // For editing tools.
    bool ShowInSceneGUI() const override { return _showInSceneGUI; }
    bool AddPrefixKeywords() const { return _addPrefixKeywords; }
    const std::string& PrefixKeyword() const { return _prefixKeyword; }
    bool IsInjectable() const { return _isInjectable; }
    const Ref<DataAsset>& Icon() const { return _icon; }
    void UpdateKeywordString();
    void SetIDFromBBCategory() { _importableBlackboardIDs = {_blackboardCategory}; }
    void AddIDFromBBCategory() { _importableBlackboardIDs.push_back(_blackboardCategory); }
    /// Does nothing: an id never changes while the game runs.
    void SetIDEditor(const std::string&) override {}
    void RenameAsset(std::string newName) { SetName(std::move(newName)); }
    void Select() {}

protected:
    explicit CustomVariableKey(Type valueType);
    void WhenLoaded() override;

    const Type _valueType;
    /// Kept, so that a lookup need not make it.
    const KeyRef _self;

private:
    bool _addPrefixKeywords = false;
    std::vector<KeywordInfo> _keywordSetup;
    std::string _blackboardCategory;
    std::vector<std::string> _importableBlackboardIDs;
    bool _isInjectable = false;
    bool _showInSceneGUI = false;
    std::string _prefixKeyword;
    AssetId _id;
    Ref<DataAsset> _icon;
};

/// `class floatCVK : public CustomVariableKey<float> {};` is a whole key class. What `T` refers to
/// need be complete only where the class is registered.
template <class T>
class CustomVariableKey<T> : public CustomVariableKey<>, public IVariableKeyProvider<T> {
public:
    using Held = T;

    /// A key with a preset value; see `ReadKeyValues` for lists of these.
    struct Field {
        static void Describe(TypeBuilder<Field> type) {
            type.Field("Key", &Field::Key).Field("Value", &Field::Value);
        }

        Ref<CustomVariableKey> Key;
        typename PresetOf<T>::Stored Value = PresetOf<T>::Initial();
    };

    template <class Key>
    static void DescribeCompanions(TypeBuilder<Key> type) {
        type.template Brings<T>().template Brings<typename PreconfiguredVariable<T>::type>();
    }
    CustomVariableKey() : CustomVariableKey<>(TypeOf<T>()) {}

    /// The required lookup: a missing key logs an error, and yields nothing.
    Var<T> Get(const Blackboard& blackboard) const final {
        return blackboard->GetAs(_self, _valueType).template As<T>();
    }
    /// The optional lookup. False for a variable of another type too.
    bool TryGet(const Blackboard& blackboard, Var<T>& variable) const {
        variable = blackboard->HasKey(_self) ? Get(blackboard) : nullptr;
        return static_cast<bool>(variable);
    }
    Var<T> CastVariable(const Var<>& variable) const final {
        return VariableView(variable, _valueType).As<T>();
    }
    void MatchValueIfExists(const Blackboard& from, const Blackboard& to) const final {
        Var<T> source, target;
        if (TryGet(from, source) && TryGet(to, target)) target->SetValue(source->Value());
    }

    Shared<CustomVariable<T>> CreatePreconfiguredType() const {
        const Shared<CustomVariable<>> variable = CreateVariableOfType(_valueType);
        return {static_cast<CustomVariable<T>*>(variable.Get()), variable.Block()};
    }
    Shared<CustomVariable<T>> CreateVariable() const { return CreatePreconfiguredType(); }
    Shared<CustomVariable<T>> CreateVariable(const T& value) const final {
        auto variable = CreateVariable();
        variable->SetNonTraced(value);
        return variable;
    }
    Shared<CustomVariable<T>> CreateGlobalImportedVariable() const {
        auto variable = CreateVariable();
        variable->MarkForImport();
        return variable;
    }
};

}  // namespace QZ::Vorlund::Core
