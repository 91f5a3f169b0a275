/*
 * Fills the graph's blackboard from the global ones when the level greets, then initializes the
 * graph, which the Start phase sets running.
 */
#include "vorlund-core/game-mode/GameModeGraphOwner.h"

#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::Vorlund::Core {

void GameModeGraphOwner::Describe(TypeBuilder<GameModeGraphOwner> type) {
    type.Base<SimplexGameModeBehaviour>()
        .Field("_graphOwner", &GameModeGraphOwner::_graphOwner)
        .Field("_importedKeys", &GameModeGraphOwner::_importedKeys)
        .Field("_blackboard", &GameModeGraphOwner::_blackboard);
}

// The argument is ignored, so a replayed phase imports just as a live one does.
void GameModeGraphOwner::OnGameModeGreet(bool) {
    for (const Ref<CustomVariableKey<>>& key : _importedKeys) Guarded(this, [&] { Import(key); });
    // Comes after the imports, so the graph initializes with the copied values already in its
    // blackboard.
    _graphOwner->Initialize();
}

void GameModeGraphOwner::Import(const Ref<CustomVariableKey<>>& key) {
    const std::optional<std::string> source = GlobalBlackboardKeeper::FindImportSource(key);
    // A key without a source is logged and left out, and the loop goes on with the next.
    if (!source)
        return Log::Error(
            "Couldn't find blackboards for " + KeyText(key) + " with any importable blackboard ids",
            this);
    _blackboard->SetValueOrCreateNewAndSet(
        key, GlobalBlackboardKeeper::GetVariableBoxed(*source, key)->BoxedValue());
}

}  // namespace QZ::Vorlund::Core
