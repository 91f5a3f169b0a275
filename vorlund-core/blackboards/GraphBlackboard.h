#pragma once

#include "engine/graph/Blackboard.h"
#include "vorlund-core/blackboards/IVariableBlackboard.h"

namespace QZ::Vorlund::Core {

/// A graph's blackboard that also serves as one of the framework's: a key stands for the variable
/// that its id names. Its lookups log nothing, and its writes raise change events.
class GraphBlackboard : public Blackboard, public virtual IVariableBlackboard {
public:
    std::string Name() const override { return Blackboard::Name(); }

    void CreateAdd(const KeyRef& key) override;
    void CreateAdd(const std::string& key, Type type, const Any& defaultValue) override;
    void SetValueOrCreateNewAndSet(const std::string& key, Type type,
                                   const Any& defaultValue) override;
    void SetValueOrCreateNewAndSet(const KeyRef& key, const Var<>& variable) override;
    void SetValueOrCreateNewAndSet(const KeyRef& key, const Any& value) override;
    void Remove(const KeyRef& key) override;
    /// These two are refused: a graph's variables are its own.
    void ReplaceOrCreateAdd(const KeyRef& key, const Var<>& variable) override;
    void OverrideBlackboard(const Ref<IVariableBlackboard>& blackboard) override;

    bool HasKey(const KeyRef& key) override;
    Var<> GetBoxed(const KeyRef& key) override { return Adapted(key->VariableID()); }
    VariableView GetAs(const KeyRef& key, Type valueType) override;
    VariableView GetAs(const std::string& keyId, Type valueType) override;

    OrderedMap<std::string, Var<>> StringKeyDictionary() override;
    std::vector<Var<>> Variables() override;
    std::vector<Shared<VariablePseudo>> VariablePseudos() override;

private:
    /// The same object each time; nothing when there is no such variable.
    Var<> Adapted(const std::string& name);

    OrderedMap<Shared<GraphVariable>, Var<>> _adapters;
};

}  // namespace QZ::Vorlund::Core
