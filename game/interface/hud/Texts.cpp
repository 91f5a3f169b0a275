/*
 * Writes a variable's value, between a prefix and a suffix, into a text whenever the variable
 * changes. One family looks its variable up when the game mode starts; the other is a state, and
 * finds a graph's global blackboard by id on entry. In both, the base class does the lookup, the
 * listening and the writing, and asks the derived class for the key. The whole-number kinds also
 * override `Format`, to add a constant.
 */
#include "game/interface/hud/Texts.h"

#include "engine/graph/Blackboard.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/variables/ValueText.h"

namespace QZ::Game {

namespace {

// The number has to be an int, which the callers' `intCVK` keys provide. The sum is made in `long
// long`, so 2147483647 with an addition of 1 gives 2147483648 and does not overflow. An index of 0
// with the same addition shows as 1.
std::string SumText(const Any& number, long long addition) {
    return std::to_string(number.As<int>() + addition);
}

}  // namespace

void GameModeBlackboardText::Describe(TypeBuilder<GameModeBlackboardText> type) {
    using Self = GameModeBlackboardText;
    type.Base<SimplexGameModeBehaviour>()
        .Field("_prefix", &Self::_prefix)
        .Field("_suffix", &Self::_suffix)
        .Field("_blackboardKey", &Self::_blackboardKey)
        .Field("_text", &Self::_text);
}

std::string GameModeBlackboardText::Format(const Any& value) const {
    return ValueText(value);
}

void GameModeBlackboardText::OnGameModeStart(bool) {
    // Drops the listener of an earlier Start, which would otherwise write the text a second time
    // at each change.
    _subscriptions.Clear();
    // Guarded, so that a display's mistake does not keep the phase from the level.
    Guarded(this, [&] {
        _displayedVariable =
            GlobalBlackboardKeeper::GetVariableBoxed(_blackboardKey, VariableKey());
        // Without the variable, the text keeps what it showed before.
        if (!_displayedVariable) return;
        _displayedVariable->Watch(_subscriptions, {this, &GameModeBlackboardText::Show});
        // Watching reports only later changes, so the present value is written here.
        Show();
    });
}

void GameModeBlackboardText::Show() {
    _text->text = _prefix + Format(_displayedVariable->BoxedValue()) + _suffix;
}

void GameModeBlackboardValueText::Describe(TypeBuilder<GameModeBlackboardValueText> type) {
    type.Base<GameModeBlackboardText>().Field("_variableKey",
                                              &GameModeBlackboardValueText::_variableKey);
}

// The key is a field of the derived kind, not of the base, so that this one can demand an `intCVK`
// where its sibling takes a key of any type.
void GameModeBlackboardIntText::Describe(TypeBuilder<GameModeBlackboardIntText> type) {
    type.Base<GameModeBlackboardText>()
        .Field("_variableKey", &GameModeBlackboardIntText::_variableKey)
        .Field("_addition", &GameModeBlackboardIntText::_addition);
}

std::string GameModeBlackboardIntText::Format(const Any& value) const {
    return SumText(value, _addition);
}

void GraphBlackboardText::Describe(TypeBuilder<GraphBlackboardText> type) {
    using Self = GraphBlackboardText;
    type.Base<MonoStateComponent>()
        .Field("_blackboardKey", &Self::_blackboardKey)
        .Field("_prefixText", &Self::_prefixText)
        .Field("_suffixText", &Self::_suffixText)
        .Field("_text", &Self::_text);
}

std::string GraphBlackboardText::Format(const Any& value) const {
    return ValueText(value);
}

void GraphBlackboardText::OnEnter() {
    const std::string id = _blackboardKey->BlackboardID(), name = VariableKey()->VariableID();
    const Ref<Blackboard> blackboard = Blackboard::FindGlobal(id);
    // After this report or the next, the state stays entered but listens to nothing, and the text
    // is left unchanged.
    if (!blackboard) return Log::Error("There is no global graph blackboard " + id, this);
    variable = blackboard->FindVariable(name);
    if (!variable) return Log::Error("The blackboard " + id + " has no variable " + name, this);
    Show();
    // The listener lasts as long as the state is entered, so there is no `OnExit` to remove it,
    // and no `Subscriptions` as in the game-mode family.
    Listen(variable, variable->onValueChanged, &GraphBlackboardText::Show);
}

void GraphBlackboardText::Show() {
    _text->text = _prefixText + Format(variable->Value()) + _suffixText;
}

void GlobalBlackboardVariableTextDisplayer::Describe(
    TypeBuilder<GlobalBlackboardVariableTextDisplayer> type) {
    type.Base<GraphBlackboardText>().Field("_variableKey",
                                           &GlobalBlackboardVariableTextDisplayer::_variableKey);
}

void IndexVariableTextDisplayer::Describe(TypeBuilder<IndexVariableTextDisplayer> type) {
    type.Base<GraphBlackboardText>()
        .Field("_variableKey", &IndexVariableTextDisplayer::_variableKey)
        .Field("_addition", &IndexVariableTextDisplayer::_addition);
}

std::string IndexVariableTextDisplayer::Format(const Any& value) const {
    return SumText(value, _addition);
}

}  // namespace QZ::Game
