/*
 * Gives node tests the game's registered types and one ready-made actor to work on. A derived
 * fixture calls AddKnight, then its graphs name the content under "@k/".
 */
#pragma once

#include "game/GameTypes.h"
#include "vorlund-weave/tests/support/NodeTest.h"

namespace QZ::Game {

class GameNodeTest : public NodeTest {
protected:
    GameNodeTest() : NodeTest(&RegisterGameTypes) {}

    /// "@k/Knight" is an actor of the faction "Blue", tagged "Armed", with a Health of 10.
    void AddKnight() {
        // Health and Faction alone get a value on the knight. Shield, Coins, Clan and Foe are bare
        // keys, so a test can fill them itself.
        AddContent("k/k.json", R"([
            {"type": "floatCVK", "each": ["Health", "Shield"]}, {"type": "intCVK", "name": "Coins"},
            {"type": "stringCVK", "each": ["Faction", "Clan"]}, {"type": "GameObjectKey", "name": "Foe"},
            {"type": "BlackboardKey", "each": ["Level", "Absent"]},
            {"name": "Knight", "components": [
                {"type": "MonoActor", "_actorBlackboard": "#self", "_initializeOnAwake": true},
                {"type": "VariableBlackboard", "_dictionary": {"@k/Health": 10, "@k/Faction": "Blue"}},
                {"type": "TagContainer", "_tags": ["Armed"]}]}])");
    }
};

}  // namespace QZ::Game
