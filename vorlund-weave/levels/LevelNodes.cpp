/*
 * Turns a level index into a scene name, and steps that index through the list. Both nodes work
 * when a flow enters "In": they write their result first and fire the output last, so the nodes
 * that follow read the new value. An empty list throws in either node before anything is written.
 */
#include "vorlund-weave/levels/LevelNodes.h"

namespace QZ::Vorlund::Weave {

namespace {

int LastIndexOf(const LevelListConfig& levels) {
    if (levels.TotalLevelCount() > 0) return levels.TotalLevelCount() - 1;
    throw std::out_of_range("The level list " + levels.Name() + " is empty");
}

}  // namespace

void GetLevelNode::Describe(TypeBuilder<GetLevelNode> type) {
    type.Base<FlowNode>().Attribute(NodeMenu{"Vorlund/Level", "Get Level"});
}

void GetLevelNode::RegisterPorts() {
    _out = AddFlowOutput("Out");
    _levelConfig = AddValueInput<Ref<LevelListConfig>>("Level Config");
    _currentLevelIndex = AddValueInput<int>("Current Level Index");
    AddLatchedOutput("Level", _level);
    AddFlowInput("In", &GetLevelNode::In);
}

void GetLevelNode::In(Flow flow) {
    const int index = _currentLevelIndex.Value();
    const Ref<LevelListConfig> levels = _levelConfig.Value();
    // With three levels, index 7 gives level 2 and -1 gives level 0. `std::clamp` needs an upper
    // bound no lower than 0, which `LastIndexOf` ensures by throwing on an empty list.
    _level = levels->GetLevel(std::clamp(index, 0, LastIndexOf(*levels)));
    _out->Fire(flow);
}

void IncreaseLevelNode::Describe(TypeBuilder<IncreaseLevelNode> type) {
    type.Base<FlowNode>()
        .Attribute(NodeMenu{"Vorlund/Level", "Increase Level"})
        .Field("LevelIndex", &IncreaseLevelNode::LevelIndex)
        .Field("LevelCount", &IncreaseLevelNode::LevelCount);
}

void IncreaseLevelNode::RegisterPorts() {
    AddFlowInput("In", &IncreaseLevelNode::In);
    _outIncreased = AddFlowOutput("Out");
    _levelListConfig = AddValueInput<Ref<LevelListConfig>>("Level List Config");
}

void IncreaseLevelNode::In(Flow flow) {
    const int index = LevelIndex.Value();
    // With three levels, 0 becomes 1 and 2 becomes 0, as does an index past the end.
    LevelIndex.SetValue(index < LastIndexOf(*_levelListConfig.Value()) ? index + 1 : 0);
    LevelCount.SetValue(LevelIndex.Value() + 1);
    _outIncreased->Fire(flow);
}

}  // namespace QZ::Vorlund::Weave
