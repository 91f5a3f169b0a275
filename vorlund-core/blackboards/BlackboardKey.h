#pragma once

#include "vorlund-core/Namespace.h"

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

    std::string BlackboardID() const override { return _blackboardId; }
    bool DoNotPersist() const override { return _doNotPersist; }
    const std::string& VariableConfigKeyID() const { return _blackboardId; }
    void SetVariableConfigKeyID(std::string id) { _blackboardId = std::move(id); }

protected:
    void WhenLoaded() override;

private:
    std::string _blackboardId;
    bool _doNotPersist = false;
};

}  // namespace QZ::Vorlund::Core
