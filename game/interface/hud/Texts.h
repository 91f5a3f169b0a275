#pragma once

// Texts that follow a variable of a global blackboard.
#include "engine/graph/GraphVariable.h"
#include "engine/ui/Text.h"
#include "game/Namespace.h"
#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/game-mode/SimplexGameModeBehaviour.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Game {

/// Shows a variable of a global blackboard, from the Start phase on. Each kind has its own key.
class GameModeBlackboardText : public SimplexGameModeBehaviour {
public:
    static void Describe(TypeBuilder<GameModeBlackboardText> type);

protected:
    virtual Ref<CustomVariableKey<>> VariableKey() const = 0;
    virtual std::string Format(const Any& value) const;

private:
    void OnGameModeStart(bool) override;
    void Show();

    std::string _prefix, _suffix;
    Ref<BlackboardKey> _blackboardKey;
    Ref<Text> _text;
    Var<> _displayedVariable;
    Subscriptions _subscriptions;
};

/// A variable of any type.
class GameModeBlackboardValueText : public GameModeBlackboardText {
public:
    static void Describe(TypeBuilder<GameModeBlackboardValueText> type);

private:
    Ref<CustomVariableKey<>> VariableKey() const override { return _variableKey; }

    Ref<CustomVariableKey<>> _variableKey;
};

/// A whole number, to which it adds.
class GameModeBlackboardIntText : public GameModeBlackboardText {
public:
    static void Describe(TypeBuilder<GameModeBlackboardIntText> type);

private:
    Ref<CustomVariableKey<>> VariableKey() const override { return _variableKey; }
    std::string Format(const Any& value) const override;

    Ref<intCVK> _variableKey;
    int _addition = 0;
};

/// Shows a variable of a graph's global blackboard, for as long as it is entered. The keys' ids
/// name the two; each kind has its own variable key.
class GraphBlackboardText : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<GraphBlackboardText> type);

protected:
    virtual Ref<CustomVariableKey<>> VariableKey() const = 0;
    virtual std::string Format(const Any& value) const;

private:
    void OnEnter() override;
    void Show();

    Ref<BlackboardKey> _blackboardKey;
    std::string _prefixText, _suffixText;
    Ref<Text> _text;
    Shared<GraphVariable> variable;
};

/// A variable of any type.
class GlobalBlackboardVariableTextDisplayer : public GraphBlackboardText {
public:
    static void Describe(TypeBuilder<GlobalBlackboardVariableTextDisplayer> type);

private:
    Ref<CustomVariableKey<>> VariableKey() const override { return _variableKey; }

    Ref<CustomVariableKey<>> _variableKey;
};

/// A whole number, to which it adds.
class IndexVariableTextDisplayer : public GraphBlackboardText {
public:
    static void Describe(TypeBuilder<IndexVariableTextDisplayer> type);

private:
    Ref<CustomVariableKey<>> VariableKey() const override { return _variableKey; }
    std::string Format(const Any& value) const override;

    Ref<intCVK> _variableKey;
    int _addition = 0;
};

}  // namespace QZ::Game
