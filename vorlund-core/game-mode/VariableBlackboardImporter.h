#pragma once

#include "vorlund-core/blackboards/BaseVariableBlackboard.h"
#include "vorlund-core/blackboards/VariableBlackboardImporterBase.h"

namespace QZ::Vorlund::Core {

class Actor;

/// Replaces the variables that are marked for import by the very objects that the global
/// blackboards hold, so that a write on either side is seen on both.
class VariableBlackboardImporter : public VariableBlackboardImporterBase {
public:
    static void Describe(TypeBuilder<VariableBlackboardImporter> type);

    void ImportVariables() override;

    /// Which of the three fields names the target.
    bool UseActor() const { return _useActor; }
    bool UseVorlund() const { return _useVorlund && !_useActor; }
    bool UseNormal() const { return !_useVorlund && !_useActor; }

private:
    bool _useActor = false;
    Ref<Actor> _actor;
    Ref<IVariableBlackboard> _variableBlackboard;
    bool _useVorlund = false;
    Ref<BaseVariableBlackboard> _vorlundVariableBlackboard;
};

}  // namespace QZ::Vorlund::Core
