/*
 * Two installers that each hold one blackboard as a described field. The first binds it in the
 * container under its interface, so that others can have it injected. The second takes no part in
 * binding and acts only when Push is called.
 */
#pragma once

#include "engine/inject/Context.h"
#include "vorlund-core/blackboards/IVariableBlackboard.h"

namespace QZ::Vorlund::Core {

/// Binds a blackboard as a service.
class CustomVariableBlackboardInstaller : public MonoInstaller {
public:
    static void Describe(TypeBuilder<CustomVariableBlackboardInstaller> type) {
        type.Base<MonoInstaller>().FieldPair(
            "_variableBlackboard", &CustomVariableBlackboardInstaller::_variableBlackboard);
    }

    void InstallBindings() override {
        Container()->BindInstance<ICustomVariableBlackboard>(_variableBlackboard);
    }

private:
    Ref<ICustomVariableBlackboard> _variableBlackboard;
};

/// Copies its blackboard's values into another on request.
class CustomVariableBlackboardPusher : public MonoInstaller {
public:
    static void Describe(TypeBuilder<CustomVariableBlackboardPusher> type) {
        type.Base<MonoInstaller>().FieldPair("_variableBlackboard",
                                             &CustomVariableBlackboardPusher::_variableBlackboard);
    }

    // Binds nothing, so this blackboard cannot be resolved through this installer.
    void InstallBindings() override {}
    // _variableBlackboard must have been set before this is called.
    void Push(const Ref<ICustomVariableBlackboard>& target) {
        _variableBlackboard->OverrideBlackboard(target);
    }

private:
    Ref<ICustomVariableBlackboard> _variableBlackboard;
};

}  // namespace QZ::Vorlund::Core
