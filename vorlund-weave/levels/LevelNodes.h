#pragma once

#include "engine/graph/FlowNode.h"
#include "vorlund-weave/levels/LevelListConfig.h"

namespace QZ::Vorlund::Weave {

/// Looks up a level's scene. An index outside the list gives the nearest level.
class GetLevelNode : public FlowNode {
public:
    static void Describe(TypeBuilder<GetLevelNode> type);

private:
    void RegisterPorts() override;
    void In(Flow flow);

    Input<Ref<LevelListConfig>> _levelConfig;
    Input<int> _currentLevelIndex;
    FlowOutput* _out = nullptr;
    std::string _level;
};

/// Moves on to the next level, and from the last to the first.
class IncreaseLevelNode : public FlowNode {
public:
    static void Describe(TypeBuilder<IncreaseLevelNode> type);

    Parameter<int> LevelIndex;
    /// The level's number, counted from 1: it wraps round with the index.
    Parameter<int> LevelCount;

private:
    void RegisterPorts() override;
    void In(Flow flow);

    Input<Ref<LevelListConfig>> _levelListConfig;
    FlowOutput* _outIncreased = nullptr;
};

}  // namespace QZ::Vorlund::Weave
