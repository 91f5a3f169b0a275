/*
 * Checks a state that changes the health of actors whose colliders lie in a trigger zone. Hazard
 * begins the rig that makes the change, and Victim begins a target and returns its health
 * variable. Both stand in the same place, so they overlap without being moved and a few steps are
 * enough.
 */
#include "game/tests/support/RigTest.h"

namespace QZ::Game {

namespace {

class TriggerFloatModifyTest : public RigTest {
protected:
    TriggerFloatModifyTest() { AddKeys("floatCVK", R"("Health", "Harm")"); }

    // `fields` is pasted after a comma, so it must hold at least one field and not start with a
    // comma. Without an `_operation` the modifier is added.
    Ref<Actor> Hazard(const std::string& fields) {
        return Begin(Rig(
            R"("@test/Harm": 4)",
            R"({"type": "TriggerFloatModifyState", "_modifiedValueCVK": "@test/Health", "_triggerTag": "Limb",
                "_triggerDetector": "#Zone", "_defaultModifierValue": 2, )" +
                fields + "}",
            "",
            R"({"name": "Zone", "components": [{"type": "SphereCollider", "isTrigger": true}, {"type": "TriggerDetector"}]})"));
    }
    /// Has 20 health and two colliders, and stands in the zone.
    Var<float> Victim(const std::string& colliderTag = "Limb",
                      const std::string& actorTag = "None") {
        const std::string limb =
            R"({"tag": ")" + colliderTag + R"(", "components": [{"type": "SphereCollider"},
            {"type": "TransformPointer", "_pointedTransform": "#victim"}]})";
        return Variable<float>(
            Begin(R"("id": "victim",)" +
                  Rig(R"("@test/Health": 20)", "",
                      R"({"type": "TagContainer", "_tags": [")" + actorTag + R"("]})",
                      limb + "," + limb)),
            "Health");
    }
};

TEST_F(TriggerFloatModifyTest, EachOperationChangesAnActorOnceHoweverManyCollidersItHas) {
    // From 20 health, the default modifier of 2 gives 40, 10 and 18, and the 4 in Harm gives 24. A
    // change for each of the two colliders would make the first one 80.
    for (const auto& [fields, result] : {std::pair{R"("_operation": "Multiply")", 40},
                                         {R"("_operation": "Divide")", 10},
                                         {R"("_operation": "Subtract")", 18},
                                         {R"("_modifierValueCVK": "@test/Harm")", 24}}) {
        const Ref<Actor> hazard = Hazard(fields);
        const Var<float> health = Victim();
        Step(3);
        EXPECT_EQ(health->Value(), result) << fields;
        // A hazard left running would also act on the next round's victim.
        hazard->Stop();
    }
}

TEST_F(TriggerFloatModifyTest, TheColliderAndTheActorNeedTheirTags) {
    Hazard(R"("_requireExtraTagOnActor": true, "_extraTag": "Hero", "_extraTags": ["Friend"])");
    // The hero passes by `_extraTag` and the ally by `_extraTags`; the last has a fitting actor
    // tag but the wrong collider tag.
    const Var<float> hero = Victim("Limb", "Hero"), ally = Victim("Limb", "Friend"),
                     stranger = Victim("Limb", "Foe"), armoured = Victim("Plate", "Hero");
    Step(3);
    EXPECT_THAT((std::array{hero->Value(), ally->Value(), stranger->Value(), armoured->Value()}),
                testing::ElementsAre(22, 22, 20, 20));
}

}  // namespace

}  // namespace QZ::Game
