#pragma once

#include "engine/inject/Context.h"
#include "engine/tests/support/GraphRig.h"
#include "vorlund-weave/tests/support/WeaveTest.h"

namespace QZ::Vorlund::Weave {

using testing::ElementsAre;
using testing::HasSubstr;

/// For tests that run nodes in a `GraphRig`.
class NodeTest : public WeaveTest {
protected:
    explicit NodeTest(void (*registerTypes)(TypeRegistry&) = &RegisterWeaveTypes)
        : WeaveTest(registerTypes) {
        types.Add<Mark>();
    }

    /// A graph in a scene whose context has the framework's services. Its blackboard, "#Board",
    /// has the container as "$DiContainer". `variables` and `scene` are JSON members, each
    /// with a comma before it.
    static GraphRig InjectedGraph(const std::string& nodes, const std::string& variables = "",
                                  const std::string& scene = "", const std::string& objects = "") {
        const std::string container = R"({"DiContainer": {"type": "DiContainer"})";
        return GraphRig({nodes, container + variables + "}", container + scene + "}",
                         R"({"name": "Context", "components": [{"type": "SceneContext"},
            {"type": "MainInstaller"}, {"type": "GlobalBlackboardContainerInstaller"},
            {"type": "ModelGameObjectRegistryInstaller"}, {"type": "ModelActorRegistryInstaller"},
            {"type": "BlackboardInstaller", "_blackboard": "#Board"}]})" +
                             objects,
                         "GraphBlackboard"});
    }

    template <class T>
    Ref<T> Resolve() {
        return Find<SceneContext>("Context")->Container()->Resolve<T>();
    }
};

}  // namespace QZ::Vorlund::Weave
