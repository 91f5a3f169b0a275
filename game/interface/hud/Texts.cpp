#include "game/interface/hud/Texts.h"

#include "engine/graph/Blackboard.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/variables/ValueText.h"

namespace QZ::Game {

namespace {

std::string SumText(const Any& number, long long addition) {
    return std::to_string(number.As<int>() + addition);
}

}  // namespace

void GameModeBlackboardValueText::Describe(TypeBuilder<GameModeBlackboardValueText> type) {
    using Self = GameModeBlackboardValueText;
    type.Base<SimplexGameModeBehaviour>()
        .Field("_prefix", &Self::_prefix)
        .Field("_suffix", &Self::_suffix)
        .Field("_blackboardKey", &Self::_blackboardKey)
        .Field("_variableKey", &Self::_variableKey)
        .Field("_text", &Self::_text);
}

std::string GameModeBlackboardValueText::Format(const Any& value) const {
    return ValueText(value);
}

void GameModeBlackboardValueText::OnGameModeStart(bool) {
    _subscriptions.Clear();
    // Guarded, so that a display's mistake does not keep the phase from the level.
    Guarded(this, [&] {
        _displayedVariable = GlobalBlackboardKeeper::GetVariableBoxed(_blackboardKey, _variableKey);
        if (!_displayedVariable) return;
        Show();
        _displayedVariable->Watch(_subscriptions, {this, &GameModeBlackboardValueText::Show});
    });
}

void GameModeBlackboardValueText::Show() {
    _text->text = _prefix + Format(_displayedVariable->BoxedValue()) + _suffix;
}

void GameModeBlackboardIntText::Describe(TypeBuilder<GameModeBlackboardIntText> type) {
    type.Base<GameModeBlackboardValueText>().Field("_addition",
                                                   &GameModeBlackboardIntText::_addition);
}

std::string GameModeBlackboardIntText::Format(const Any& value) const {
    return SumText(value, _addition);
}

void GlobalBlackboardVariableTextDisplayer::Describe(
    TypeBuilder<GlobalBlackboardVariableTextDisplayer> type) {
    using Self = GlobalBlackboardVariableTextDisplayer;
    type.Base<MonoStateComponent>()
        .Field("_blackboardKey", &Self::_blackboardKey)
        .Field("_variableKey", &Self::_variableKey)
        .Field("_prefixText", &Self::_prefixText)
        .Field("_suffixText", &Self::_suffixText)
        .Field("_text", &Self::_text);
}

std::string GlobalBlackboardVariableTextDisplayer::Format(const Any& value) const {
    return ValueText(value);
}

void GlobalBlackboardVariableTextDisplayer::OnEnter() {
    const std::string id = _blackboardKey->BlackboardID(), name = _variableKey->VariableID();
    const Ref<Blackboard> blackboard = Blackboard::FindGlobal(id);
    if (!blackboard) return Log::Error("There is no global graph blackboard " + id, this);
    variable = blackboard->FindVariable(name);
    if (!variable) return Log::Error("The blackboard " + id + " has no variable " + name, this);
    Show();
    Listen(variable, variable->onValueChanged, &GlobalBlackboardVariableTextDisplayer::Show);
}

void GlobalBlackboardVariableTextDisplayer::Show() {
    _text->text = _prefixText + Format(variable->Value()) + _suffixText;
}

void IndexVariableTextDisplayer::Describe(TypeBuilder<IndexVariableTextDisplayer> type) {
    type.Base<GlobalBlackboardVariableTextDisplayer>().Field(
        "_addition", &IndexVariableTextDisplayer::_addition);
}

std::string IndexVariableTextDisplayer::Format(const Any& value) const {
    return SumText(value, _addition);
}

}  // namespace QZ::Game
