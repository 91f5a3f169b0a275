#pragma once

#include "vorlund-core/blackboards/BaseVariableBlackboard.h"
#include "vorlund-core/variables/ActionKey.h"

namespace QZ::Vorlund::Core {

/// Copies a blackboard's values into a global one. The variables stay separate.
class VariableBlackboardPusher : public Component, public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<VariableBlackboardPusher> type);

    void Push();
    void Invoke(const Ref<ActionKey<>>& key) override;

private:
    Ref<ActionKey<>> _pushKey;
    Ref<BlackboardKey> _blackboardKey;
    Ref<BaseVariableBlackboard> _baseVariableBlackboard;
    bool _alsoInitializeVB = false;
};

}  // namespace QZ::Vorlund::Core
