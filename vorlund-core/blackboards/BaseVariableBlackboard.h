#pragma once

#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/blackboards/IVariableBlackboard.h"

namespace QZ::Vorlund::Core {

class VariableBlackboardOverrider;

/// A blackboard on a scene object, which can be global for as long as it lives.
class BaseVariableBlackboard : public Component, public virtual ICustomVariableBlackboard {
public:
    static void Describe(TypeBuilder<BaseVariableBlackboard> type);

    std::string Name() const override { return Component::Name(); }
    bool IsGlobal() const { return _isGlobal; }
    bool IsPersisting() const { return _isPersisting; }
    const Ref<BlackboardKey>& GetBlackboardKey() const { return _blackboardKey; }
    virtual bool IsDictionaryCreated() const = 0;
    virtual bool IsOverridesApplied() const = 0;

    /// Prepares a blackboard that no actor prepares: its map, then its overrides.
    void InitializeStandard();
    void EnsureGlobalCheck();

    /// The object whose overrider components are applied.
    Ref<Transform> _overriderLocation;

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    std::vector<Ref<VariableBlackboardOverrider>> Overriders() const;

private:
    bool _isGlobal = false;
    bool _globalAtAwake = false;
    bool _isPersisting = false;
    Ref<BlackboardKey> _blackboardKey;
    bool _isRegisteredToGlobal = false;
};

/// A blackboard that is an asset. It is never global.
class BaseScriptableVariableBlackboard : public DataAsset,
                                         public virtual ICustomVariableBlackboard {
public:
    std::string Name() const override { return DataAsset::Name(); }
    virtual bool IsDictionaryCreated() const = 0;
    virtual bool IsOverridesApplied() const = 0;
};

}  // namespace QZ::Vorlund::Core
