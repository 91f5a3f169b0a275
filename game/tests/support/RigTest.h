#pragma once

#include "game/tests/support/GameTest.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/states/IActorState.h"

namespace QZ::Game {

/// Runs states on a small actor that is made for them.
class RigTest : public GameTest {
protected:
    /// Adds keys named "@test/A" and so on, of one class.
    void AddKeys(const char* keyClass, const std::string& quotedNames) {
        AddContent("test/keys.json",
                   fmt::format(R"({{"type": "{}", "each": [{}]}})", keyClass, quotedNames));
    }
    /// The members of an object that is an actor with these variables, and runs these states side
    /// by side. `more` are further components of its root, `children` further children.
    static std::string Rig(const std::string& variables, const std::string& states,
                           const std::string& more = {}, const std::string& children = {}) {
        const auto after = [](const std::string& text) { return text.empty() ? "" : "," + text; };
        return R"("components": [{"type": "FSMActor", "_actorBlackboard": "#self", "_initializeState": "Immediate",
                "_inactiveState": "Empty", "_beginningState": "Immediate", "_stoppingState": "Immediate", "_activeState": "#Active"},
            {"type": "VariableBlackboard", "_dictionary": {)" +
               variables + "}}" + after(more) + R"(],
            "children": [{"name": "Active", "components": [{"type": "MultiStateComponent", "_getExtraStatesTransform": "#self"})" +
               after(states) + "]}" + after(children) + "]";
    }
    /// Loads an object with these members, and begins its actor.
    Ref<Actor> Begin(const std::string& members) {
        return Started(LoadObject("{" + members + "}")->GetComponent<Actor>());
    }
    /// Initializes and begins the actor of that name.
    Ref<Actor> Start(const std::string& name) { return Started(Find<Actor>(name)); }
    template <class T>
    static Var<T> Variable(const Ref<IActor>& actor, const std::string& id) {
        return actor->GetVariableBlackboard()->Get<T>(id);
    }

private:
    static Ref<Actor> Started(const Ref<Actor>& actor) {
        actor->InitializeIfNot();
        actor->Begin();
        return actor;
    }
};

}  // namespace QZ::Game
