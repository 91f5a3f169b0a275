/*
 * Declares a small family of flow nodes around one injected container. The base holds the
 * container, a middle class adds the key port, and the leaf classes each override In with a single
 * read or write followed by the outgoing flow.
 */
#pragma once

// The nodes that have the scene's persistent container read or write its shared save file.
#include "vorlund-core/blackboards/global/GlobalBlackboardContainers.h"
#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Vorlund::Weave {

class PersistentBlackboardDataNode : public InjectedInOutFlowNode {
public:
    static void Describe(TypeBuilder<PersistentBlackboardDataNode> type);

protected:
    // Set by injection, not by the node. Every In here dereferences it, so injection has to come
    // before the first flow.
    Ref<IModelGlobalPersistentBlackboardContainer> _modelPersistentBlackboard;
};

class ReadModelPersistentBlackboardDataNode : public PersistentBlackboardDataNode {
public:
    static void Describe(TypeBuilder<ReadModelPersistentBlackboardDataNode> type);

private:
    void In(Flow flow) override;
};

class WriteModelPersistentBlackboardDataNode : public PersistentBlackboardDataNode {
public:
    static void Describe(TypeBuilder<WriteModelPersistentBlackboardDataNode> type);

private:
    void In(Flow flow) override;
};

/// For just the blackboard of its "Key".
class SpecificBlackboardDataNode : public PersistentBlackboardDataNode {
protected:
    void RegisterPorts() override;

    // Bound in RegisterPorts, so it can be read only once the ports are registered.
    Input<Ref<BlackboardKey>> _key;
};

class ReadSpecificModelPersistentBlackboardDataNode : public SpecificBlackboardDataNode {
public:
    static void Describe(TypeBuilder<ReadSpecificModelPersistentBlackboardDataNode> type);

private:
    void In(Flow flow) override;
};

class WriteSpecificModelPersistentBlackboardDataNode : public SpecificBlackboardDataNode {
public:
    static void Describe(TypeBuilder<WriteSpecificModelPersistentBlackboardDataNode> type);

private:
    void In(Flow flow) override;
};

}  // namespace QZ::Vorlund::Weave
