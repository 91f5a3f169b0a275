#pragma once

#include "engine/inject/Context.h"
#include "vorlund-core/blackboards/BaseVariableBlackboard.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

/// Fills a blackboard with a context's services: each key gets the one of its value type, or none.
class VariableBlackboardInjector : public Component, public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<VariableBlackboardInjector> type);

    void Inject();
    void Invoke(const Ref<ActionKey<>>& key) override;

private:
    Ref<ActionKey<>> _injectKey;
    Ref<Context> _context;
    std::vector<Ref<CustomVariableKey<>>> _injectedVariableKeys;
    Ref<BaseVariableBlackboard> _baseVariableBlackboard;
};

}  // namespace QZ::Vorlund::Core
