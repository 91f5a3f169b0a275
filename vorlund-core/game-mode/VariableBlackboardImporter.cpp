#include "vorlund-core/game-mode/VariableBlackboardImporter.h"

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::Vorlund::Core {

void VariableBlackboardImporter::Describe(TypeBuilder<VariableBlackboardImporter> type) {
    using Self = VariableBlackboardImporter;
    type.Base<VariableBlackboardImporterBase>()
        .Field("_useActor", &Self::_useActor)
        .Field("_actor", &Self::_actor)
        .FieldPair("_variableBlackboard", &Self::_variableBlackboard)
        .Field("_useVorlund", &Self::_useVorlund)
        .Field("_vorlundVariableBlackboard", &Self::_vorlundVariableBlackboard)
        .Method("ImportVariables", &Self::ImportVariables);
}

void VariableBlackboardImporter::ImportVariables() {
    if (UseVorlund()) _variableBlackboard = _vorlundVariableBlackboard;
    if (UseActor()) _variableBlackboard = _actor->GetVariableBlackboard();
    const auto target = _variableBlackboard.As<ICustomVariableBlackboard>();
    if (!target) return;

    for (const auto& [key, variable] : VariableDictionary(target->Dictionary())) {
        if (!variable || !variable->IsImportable() || !variable->ImportFromGlobalBlackboard()) continue;
        const std::optional<std::string> source = GlobalBlackboardKeeper::FindImportSource(key);
        // A source that lacks the variable must not take away the local one.
        if (const Var<> global = source ? GlobalBlackboardKeeper::GetVariableBoxed(*source, key) : nullptr) {
            target->ReplaceOrCreateAdd(key, global);
        } else {
            Log::Info("Could not imported " + KeyText(key), this);
        }
    }
}

}  // namespace QZ::Vorlund::Core
