#pragma once

#include <sstream>

#include "game/tests/support/RigTest.h"

namespace QZ::Game {

/// Tries states on one actor, whose variables are named after the key fields that bind them.
class CharacterTest : public RigTest {
protected:
    /// Gives the actor a variable for each word, with that value.
    void Declare(const char* keyClass, const std::string& words,
                 const std::string& value = "null") {
        std::istringstream names(words);
        for (std::string name; names >> name;) {
            AddKeys(keyClass, '"' + name + '"');
            variables +=
                fmt::format(R"({}"@test/{}": {})", variables.empty() ? "" : ",", name, value);
        }
    }
    /// A component whose field `_wordCVK` is the key of that name, for each word.
    static std::string Bound(const char* type, const std::string& words,
                             const std::string& fields = {}) {
        std::string text = fmt::format(R"({{"type": "{}")", type);
        std::istringstream names(words);
        for (std::string name; names >> name;)
            text += fmt::format(R"(, "_{0}CVK": "@test/{0}")", name);
        return text + (fields.empty() ? "" : "," + fields) + "}";
    }
    /// Children that each hold an idle state, to fill a machine's slots with.
    static std::string Slots(const std::string& words) {
        std::string text;
        std::istringstream names(words);
        for (std::string name; names >> name;) {
            text += fmt::format(
                R"({}{{"name": "{}", "components": [{{"type": "EnemyLivingInitial"}}]}})",
                text.empty() ? "" : ",", name);
        }
        return text;
    }
    void Run(const std::string& states, const std::string& more = {},
             const std::string& children = {}) {
        actor =
            Begin(R"("name": "Actor", "id": "actor",)" + Rig(variables, states, more, children));
    }
    bool IsIn(const std::string& state) { return Find<IActorState>(state)->IsRunning(); }

    template <class T = float>
    T Get(const std::string& id) const {
        return Variable<T>(actor, id)->Value();
    }
    template <class T>
    void Set(const std::string& id, const T& value) {
        Variable<T>(actor, id)->SetValue(value);
    }

    std::string variables;
    Ref<Actor> actor;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, expected) <= tolerance;
}

}  // namespace QZ::Game
