#pragma once

#include "engine/graph/FlowNode.h"
#include "game/Namespace.h"

namespace QZ::Game {

/// A key that no blackboard is registered under ends the flow.
class GetGlobalBlackboard : public FlowNode {
public:
    static void Describe(TypeBuilder<GetGlobalBlackboard> type);

private:
    void RegisterPorts() override;
};

/// For such a key, this one logs an error and yields nothing.
class GetGlobalVariableBlackboard : public FlowNode {
    void RegisterPorts() override;
};

class GetVariableBlackboard : public FlowNode {
public:
    static void Describe(TypeBuilder<GetVariableBlackboard> type);

private:
    void RegisterPorts() override;
};

class GetVariableBlackboardFromActor : public FlowNode {
public:
    static void Describe(TypeBuilder<GetVariableBlackboardFromActor> type);

private:
    void RegisterPorts() override;
};

}  // namespace QZ::Game
