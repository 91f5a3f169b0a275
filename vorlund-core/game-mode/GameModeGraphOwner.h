#pragma once

#include "engine/graph/GraphOwner.h"
#include "vorlund-core/game-mode/SimplexGameModeBehaviour.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

/// Runs a graph from Start to Finalize. On Greet it copies values from the global blackboards into
/// the graph's; the variables stay separate.
class GameModeGraphOwner : public SimplexGameModeBehaviour {
public:
    static void Describe(TypeBuilder<GameModeGraphOwner> type);

private:
    void OnGameModeGreet(bool wasGreet) override;
    void OnGameModeStart(bool) override { _graphOwner->StartGraph(); }
    void OnGameModeFinalize(bool) override { _graphOwner->StopGraph(); }
    void Import(const Ref<CustomVariableKey<>>& key);

    Ref<GraphOwner> _graphOwner;
    std::vector<Ref<CustomVariableKey<>>> _importedKeys;
    Ref<IVariableBlackboard> _blackboard;
};

}  // namespace QZ::Vorlund::Core
