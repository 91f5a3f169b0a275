#pragma once

#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/blackboards/IVariableBlackboard.h"

namespace QZ::Vorlund::Core {

/// A scene's global blackboards, by the ids of their keys.
class IGlobalBlackboardContainer {
public:
    using Key = const Ref<IBlackboardKey>&;

    virtual ~IGlobalBlackboardContainer() = default;
    /// Both log, and are false, where the id is taken or is not held.
    virtual bool Register(Key key, const Ref<IVariableBlackboard>& blackboard) = 0;
    virtual bool Unregister(Key key) = 0;
    virtual Ref<IVariableBlackboard> GetBlackboard(Key key) = 0;
    /// Throws a `KeyNotFoundError` for an id that is not held.
    virtual Ref<IVariableBlackboard> Require(Key key) = 0;

    Var<> GetVariableBoxed(Key blackboard, const KeyRef& key) {
        return Require(blackboard)->GetBoxed(key);
    }
    auto GetVariable(Key blackboard, const auto& key) { return key->Get(Require(blackboard)); }
};

class IModelGlobalRuntimeBlackboardContainer : public IGlobalBlackboardContainer {};

class IModelGlobalPersistentBlackboardContainer : public IGlobalBlackboardContainer {
public:
    virtual void ReadFromFile() = 0;
    virtual void WriteToFile() = 0;
    /// The given key, not the registered one, says whether the blackboard persists.
    virtual void WriteSpecificToFile(Key key) = 0;
    virtual void ReadSpecificFromFile(Key key) = 0;
};

template <class Interface>
class BlackboardContainer : public Tracked, public Interface {
public:
    using Key = IGlobalBlackboardContainer::Key;

    bool Register(Key key, const Ref<IVariableBlackboard>& blackboard) override;
    bool Unregister(Key key) override;
    Ref<IVariableBlackboard> Require(Key key) override {
        return _blackboards.At(key->BlackboardID());
    }

protected:
    OrderedMap<std::string, Ref<IVariableBlackboard>> _blackboards;
    OrderedMap<std::string, Ref<IBlackboardKey>> _blackboardKeys;
};

extern template class BlackboardContainer<IModelGlobalRuntimeBlackboardContainer>;
extern template class BlackboardContainer<IModelGlobalPersistentBlackboardContainer>;

class ModelGlobalRuntimeBlackboardContainer
    : public BlackboardContainer<IModelGlobalRuntimeBlackboardContainer> {
public:
    /// Logs, and gives nothing, for an id that is not held.
    Ref<IVariableBlackboard> GetBlackboard(Key key) override;
};

/// Also writes its blackboards to one shared save file, and reads them back, when asked to.
class ModelGlobalPersistentBlackboardContainer
    : public BlackboardContainer<IModelGlobalPersistentBlackboardContainer> {
public:
    static constexpr const char* FileName = "ModelPersistentBlackboard.save";

    Ref<IVariableBlackboard> GetBlackboard(Key key) override { return Require(key); }
    void ReadFromFile() override;
    void WriteToFile() override;
    void WriteSpecificToFile(Key key) override { Write(Require(key), key); }
    void ReadSpecificFromFile(Key key) override { Read(Require(key), key); }

private:
    static void Write(const Ref<IVariableBlackboard>& blackboard, Key key);
    static void Read(const Ref<IVariableBlackboard>& blackboard, Key key);
};

/// The variables that go into save files, by id: none of an interface or engine-object type, and
/// none at all of a blackboard whose key is marked not to persist.
OrderedMap<std::string, Var<>> PersistedVariables(const Ref<IVariableBlackboard>& blackboard,
                                                  const Ref<IBlackboardKey>& key);

}  // namespace QZ::Vorlund::Core
