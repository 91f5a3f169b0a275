#pragma once

// Each of these yields nothing when it finds nothing.
#include "engine/graph/FlowNode.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// The component itself, if it is an owner; otherwise the first on its object.
class GetIVariableOwnerByComponent : public FlowNode {
public:
    static void Describe(TypeBuilder<GetIVariableOwnerByComponent> type);

private:
    void RegisterPorts() override;
};

class GetIVariableOwnerByGameObject : public FlowNode {
public:
    static void Describe(TypeBuilder<GetIVariableOwnerByGameObject> type);

private:
    void RegisterPorts() override;
};

/// These two look at the end of the object's chain of transform pointers.
class GetMainBehaviourByComponent : public FlowNode {
public:
    static void Describe(TypeBuilder<GetMainBehaviourByComponent> type);

private:
    void RegisterPorts() override;
};

class GetMainBehaviourByGameObject : public FlowNode {
public:
    static void Describe(TypeBuilder<GetMainBehaviourByGameObject> type);

private:
    void RegisterPorts() override;
};

}  // namespace QZ::Vorlund::Weave
