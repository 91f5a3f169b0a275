#pragma once

// Texts that follow a variable of a global blackboard.
#include "engine/graph/GraphVariable.h"
#include "engine/ui/Text.h"
#include "game/Namespace.h"
#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/game-mode/SimplexGameModeBehaviour.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Shows a variable of any type, from the Start phase on.
class GameModeBlackboardValueText : public SimplexGameModeBehaviour {
public:
    static void Describe(TypeBuilder<GameModeBlackboardValueText> type);

private:
    virtual std::string Format(const Any& value) const;
    void OnGameModeStart(bool) override;
    void Show();

    std::string _prefix, _suffix;
    Ref<BlackboardKey> _blackboardKey;
    Ref<CustomVariableKey<>> _variableKey;
    Ref<Text> _text;
    Var<> _displayedVariable;
    Subscriptions _subscriptions;
};

/// The same for a whole number, to which it adds.
class GameModeBlackboardIntText : public GameModeBlackboardValueText {
public:
    static void Describe(TypeBuilder<GameModeBlackboardIntText> type);

private:
    std::string Format(const Any& value) const override;

    int _addition = 0;
};

/// Shows a variable of a graph's global blackboard, for as long as it is entered. The keys' ids
/// name the two.
class GlobalBlackboardVariableTextDisplayer : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<GlobalBlackboardVariableTextDisplayer> type);

private:
    virtual std::string Format(const Any& value) const;
    void OnEnter() override;
    void Show();

    Ref<BlackboardKey> _blackboardKey;
    Ref<CustomVariableKey<>> _variableKey;
    std::string _prefixText, _suffixText;
    Ref<Text> _text;
    Shared<GraphVariable> variable;
};

/// The same for a whole number, to which it adds.
class IndexVariableTextDisplayer : public GlobalBlackboardVariableTextDisplayer {
public:
    static void Describe(TypeBuilder<IndexVariableTextDisplayer> type);

private:
    std::string Format(const Any& value) const override;

    int _addition = 0;
};

}  // namespace QZ::Game
