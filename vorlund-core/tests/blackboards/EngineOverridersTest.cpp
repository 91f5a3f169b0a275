/*
 * Builds one object whose components name themselves as overriders, runs the standard
 * initialization and then reads the variables through their keys, which shows that repeated
 * colliders collapse and unset keys add nothing.
 */
#include "vorlund-core/blackboards/EngineOverriders.h"

#include "vorlund-core/tests/blackboards/BlackboardTest.h"

namespace QZ::Vorlund::Core {

namespace {

TEST_F(BlackboardTest, ColliderOverridersDropDuplicatesAndSkipUnsetKeys) {
    AddContent(
        "keys/body.json",
        R"([{"type": "HashSetColliderCVK", "name": "Limbs"}, {"type": "ColliderCVK", "name": "Body"}])");
    const auto board = Board(
        R"({"type": "VariableBlackboard", "_overriderLocation": "#self"}, {"type": "BoxCollider"},
        {"type": "HashSetColliderVBO", "_key": "@keys/Limbs", "_value": ["#self", "#self"]},
        {"type": "RenderedCharacterActorVBO", "MainColliderCVK": "@keys/Body", "MainCollider": "#self"})");
    board->InitializeStandard();
    EXPECT_THAT(*Key<HashSetColliderCVK>("Limbs")->Get(board)->Value(),
                ElementsAre(Find<Collider>("Board")));
    EXPECT_EQ(Key<ColliderCVK>("Body")->Get(board)->Value(), Find<Collider>("Board"));
    // One variable for Limbs and one for Body; a key field that the JSON leaves out must not add a
    // third.
    EXPECT_EQ(board->Variables().size(), 2);
}

}  // namespace

}  // namespace QZ::Vorlund::Core
