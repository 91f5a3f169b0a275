#include "vorlund-core/game-mode/VariableBlackboardImporter.h"

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::Vorlund::Core {

namespace {

/// Only the first registered source is asked, and that throws when it lacks the variable.
void Import(IVariableBlackboard& target, const KeyRef& key) {
    const std::optional<std::string> source = GlobalBlackboardKeeper::FindImportSource(key);
    const Var<> global = source ? GlobalBlackboardKeeper::GetVariableBoxed(*source, key) : nullptr;
    if (!global) return Log::Info("Could not imported " + KeyText(key));
    target.ReplaceOrCreateAdd(key, global);
}

}  // namespace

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
        if (!variable || !variable->IsImportable() || !variable->ImportFromGlobalBlackboard())
            continue;
        // One might find every key's source first and share them all after, and so stop at the
        // first source that throws; each key is shared on its own, so that the others still are.
        Guarded(this, [&] { Import(*target, key); });
    }
}

}  // namespace QZ::Vorlund::Core
