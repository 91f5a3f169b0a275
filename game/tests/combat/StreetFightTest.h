#pragma once

#include "game/tests/support/RigTest.h"

namespace QZ::Game {

/// The game's own templates in a level that has not started, so that the hero stands at the origin.
class StreetFightTest : public RigTest {
protected:
    /// `objects` are JSON objects, with commas between them.
    void LoadLevel(const std::string& objects) {
        AddGameContent();
        LoadObjects(R"([{"name": "Level", "extends": "@templates/Level",
                "overrides": {"#stage": {"_dictionary": {"@keys/Track": "#street/track"}}}},
            {"name": "Street", "id": "street", "extends": "@templates/Avenue"}, )" +
                    objects + "]");
        Step(2);
        health = Of<float>("Hero", "Health");
    }
    template <class T>
    Var<T> Of(std::string_view actor, const std::string& id) {
        return Variable<T>(Find<Actor>(actor), id);
    }

    Var<float> health;
};

}  // namespace QZ::Game
