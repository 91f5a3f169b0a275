#pragma once

#include "vorlund-core/blackboards/IVariableBlackboard.h"

namespace QZ::Vorlund::Core {

/// The key map and the id index, with the operations on which the framework's blackboards agree.
/// To be mixed into an engine object, or into a tracked value that one owns.
class VariableTable : public virtual ICustomVariableBlackboard {
public:
    /// These two add nothing, and say so, when the key or its id is held already.
    void CreateAdd(const KeyRef& key) override;
    void CreateAdd(const std::string& key, Type type, const Any& defaultValue) override;
    using IVariableBlackboard::SetValueOrCreateNewAndSet;
    void SetValueOrCreateNewAndSet(const std::string& key, Type type,
                                   const Any& defaultValue) override;
    void ReplaceOrCreateAdd(const KeyRef& key, const Var<>& variable) override;
    void OverrideBlackboard(const Ref<IVariableBlackboard>& blackboard) override;
    void ApplyValueOverrideFromOther(const Ref<IVariableBlackboard>& other);

    /// Lookups by key never consult the id index.
    bool HasKey(const KeyRef& key) override;
    VariableView GetAs(const KeyRef& key, Type valueType) override;
    /// These two throw a `KeyNotFoundError` for what is not held.
    Var<> GetBoxed(const KeyRef& key) override;
    VariableView GetAs(const std::string& keyId, Type valueType) override;

    OrderedMap<std::string, Var<>> StringKeyDictionary() override;
    std::vector<Var<>> Variables() override;
    std::vector<Shared<VariablePseudo>> VariablePseudos() override;
    VariableDictionary& Dictionary() final {
        EnsureDictionary();
        return _dictionary;
    }
    void EnsureDictionary() {
        if (!_isInitialized) CreateInitialDictionary();
    }

protected:
    /// `requiredGet` is how the error of a missing key names the lookup.
    VariableTable(const char* requiredGet, bool isInitialized)
        : _isInitialized(isInitialized), _requiredGet(requiredGet) {}

    /// The entry of the key, or else of its id; null when there is neither. Builds nothing, so that
    /// what an operation has just added is found even where a build keeps failing.
    Var<>* FindEntry(const KeyRef& key);
    /// Both throw `std::invalid_argument`, and change nothing, when the id is held already.
    void Insert(const KeyRef& key, const Var<>& variable);
    void Index(const KeyRef& key);
    /// Takes out `id`, or else every entry of the key, and lets go of the key if it was ours.
    void Unindex(const KeyRef& key, const std::string& id);
    void ClearIndex();
    /// How messages name this blackboard: by its engine object, where it is mixed into one.
    std::string Label() const;

    VariableDictionary _dictionary;
    OrderedMap<std::string, KeyRef> _idToProviderDictionary;
    bool _isInitialized;

private:
    Var<> NewVariableFor(const KeyRef& key);
    void ReportMissing(const KeyRef& key);

    const char* _requiredGet;
    /// Keeps alive the keys that are no engine objects.
    std::vector<Shared<VariablePseudo>> _pseudoKeys;
};

}  // namespace QZ::Vorlund::Core
