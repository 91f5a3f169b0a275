#pragma once

#include "vorlund-core/variables/AssetId.h"

namespace QZ::Vorlund::Core {

class IBlackboardKey {
public:
    virtual ~IBlackboardKey() = default;

    virtual std::string BlackboardID() const = 0;
    /// The blackboard is never written to a save file, nor read from one.
    virtual bool DoNotPersist() const = 0;
};

/// Names one global blackboard. Its id defaults to its name.
class BlackboardKey : public DataAsset, public IBlackboardKey {
public:
    static void Describe(TypeBuilder<BlackboardKey> type);

    std::string BlackboardID() const override { return _blackboardId.Text(); }
    bool DoNotPersist() const override { return _doNotPersist; }
    const std::string& VariableConfigKeyID() const { return _blackboardId.Text(); }
    void SetVariableConfigKeyID(std::string id) { _blackboardId.SetText(std::move(id)); }

protected:
    void WhenLoaded() override;

private:
    AssetId _blackboardId;
    bool _doNotPersist = false;
};

}  // namespace QZ::Vorlund::Core
