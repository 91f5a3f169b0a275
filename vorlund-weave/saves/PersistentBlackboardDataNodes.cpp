/*
 * Turns a flow that enters a node into one call on the injected persistent container, then sends
 * the flow on through _out. The plain nodes call for the whole container, the specific ones hand
 * over the key from their input port. No node keeps save data of its own.
 */
#include "vorlund-weave/saves/PersistentBlackboardDataNodes.h"

namespace QZ::Vorlund::Weave {

void PersistentBlackboardDataNode::Describe(TypeBuilder<PersistentBlackboardDataNode> type) {
    type.Base<InjectedInOutFlowNode>().Inject(
        &PersistentBlackboardDataNode::_modelPersistentBlackboard);
}

void ReadModelPersistentBlackboardDataNode::Describe(
    TypeBuilder<ReadModelPersistentBlackboardDataNode> type) {
    type.Base<PersistentBlackboardDataNode>().Attribute(
        NodeMenu{"Vorlund/Data/Read", "Read Data - IModelPersistentBlackboard"});
}

void ReadModelPersistentBlackboardDataNode::In(Flow flow) {
    // Comes before the Fire, so the nodes behind this one run after the read has returned, and not
    // at all if it throws.
    _modelPersistentBlackboard->ReadFromFile();
    _out->Fire(flow);
}

void WriteModelPersistentBlackboardDataNode::Describe(
    TypeBuilder<WriteModelPersistentBlackboardDataNode> type) {
    type.Base<PersistentBlackboardDataNode>().Attribute(
        NodeMenu{"Vorlund/Data/Write", "Write Data - IModelPersistentBlackboard"});
}

void WriteModelPersistentBlackboardDataNode::In(Flow flow) {
    _modelPersistentBlackboard->WriteToFile();
    _out->Fire(flow);
}

void SpecificBlackboardDataNode::RegisterPorts() {
    // The override replaces the inherited registration, so without this call only "Key" would be
    // registered.
    PersistentBlackboardDataNode::RegisterPorts();
    _key = AddValueInput<Ref<BlackboardKey>>("Key");
}

void ReadSpecificModelPersistentBlackboardDataNode::Describe(
    TypeBuilder<ReadSpecificModelPersistentBlackboardDataNode> type) {
    type.Base<SpecificBlackboardDataNode>().Attribute(
        NodeMenu{"Vorlund/Data/Read", "Read Data Specific - IModelPersistentBlackboard"});
}

void ReadSpecificModelPersistentBlackboardDataNode::In(Flow flow) {
    // The key is asked for at each entry, so it can differ from one flow to the next.
    _modelPersistentBlackboard->ReadSpecificFromFile(_key.Value());
    _out->Fire(flow);
}

void WriteSpecificModelPersistentBlackboardDataNode::Describe(
    TypeBuilder<WriteSpecificModelPersistentBlackboardDataNode> type) {
    type.Base<SpecificBlackboardDataNode>().Attribute(
        NodeMenu{"Vorlund/Data/Write", "Write Data Specific - IModelPersistentBlackboard"});
}

void WriteSpecificModelPersistentBlackboardDataNode::In(Flow flow) {
    _modelPersistentBlackboard->WriteSpecificToFile(_key.Value());
    _out->Fire(flow);
}

}  // namespace QZ::Vorlund::Weave
