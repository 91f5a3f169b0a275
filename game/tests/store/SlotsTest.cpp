/*
 * Checks how items are put on a figure's slots, refused, replaced and taken off again. Apply
 * offers a template to the slot of a given key through the customization system, and Seen tells
 * where the visible results are. The figure has a plain slot on its arm, a skinned slot with a
 * root bone, and a skinned slot without one. A moving arm shows whether a worn item really follows
 * the animation, by the hierarchy for a ring or by a bone for a shirt.
 */
#include "game/store/slots/CustomizationSlotHandler.h"
#include "game/store/slots/SkinnedObjectCustomizationSlot.h"
#include "game/tests/support/GameTest.h"

namespace QZ::Game {

namespace {

/// A figure whose arm rises by one unit in a second.
class SlotsTest : public GameTest {
protected:
    SlotsTest() {
        AddContent("keys/test.json",
                   R"({"type": "SlotKey", "each": ["Hand", "Body", "Boneless", "Tail"]})");
        // Stone lacks a CustomizationObject, so it cannot be worn. The shirt's mesh is tied by
        // name to the bone Arm.
        AddContent("templates/test.json", R"([
            {"name": "Stone"},
            {"name": "Ring", "components": [{"type": "CustomizationObject"}, {"type": "MeshRenderer", "mesh": {"type": "Mesh", "parts": [{}]}}]},
            {"name": "Shirt", "components": [{"type": "CustomizationObject"}], "children": [{"name": "Sleeve",
                "components": [{"type": "SkinnedMeshRenderer", "mesh": {"type": "Mesh", "parts": [{"bone": "Arm"}]}}]}]}])");
        // Arm stands at x = 2 and its clip lifts it from 0 to 1 over one second, with no fade to
        // blur the result. Body is paired twice, and its first pair, the slot with bones, is the
        // one that takes the shirts. "boneless" has no _rootBoneTransform, so that wearing there
        // fails.
        figure = LoadObject(R"({"name": "Figure", "components": [
            {"type": "KinemixComponent", "initial": {"type": "ClipTransition", "fadeDuration": 0, "clip": {
                "type": "AnimationClip", "tracks": {"Arm": {"offset": [[0, 0], [1, [0, 1, 0]]]}}}}},
            {"type": "AnimatorMotion"},
            {"type": "CustomizationSlotHandler", "_keySlotPairList": [
                ["@keys/Hand", "#Arm"], ["@keys/Body", "#body"], ["@keys/Body", "#boneless"], ["@keys/Boneless", "#boneless"]]},
            {"type": "SkinnedObjectCustomizationSlot", "id": "body", "_autoReplace": true,
             "_rootBoneTransform": "#Hips", "_rigParent": "#self", "_animatorMotion": "#self"},
            {"type": "SkinnedObjectCustomizationSlot", "id": "boneless", "_rigParent": "#self"}],
            "children": [{"name": "Hips", "children": [
                {"name": "Arm", "position": [2, 0, 0], "components": [{"type": "BasicCustomizationSlot"}]}]}]})");
    }

    void Apply(const std::string& slot, const std::string& item) {
        CustomizationSystemExtension::ApplyItemCustomizationToSlot(
            Content<SlotKey>("@keys/" + slot), figure->GetComponent<CustomizationSlotHandler>(),
            Content<GameObject>("@templates/" + item));
        // A frame passes so that the outcome of the offer can be seen before the next one.
        Step();
    }
    /// Where everything that can be seen is.
    std::vector<Vector3> Seen() {
        std::vector<Vector3> places;
        // An item left over by mistake would add a place of its own here, so the size of the list
        // matters too.
        for (const auto& renderer : FindComponents<Renderer>())
            places.push_back(renderer->GetBounds().center);
        return places;
    }

    Ref<GameObject> figure;
};

TEST_F(SlotsTest, PlainAndSkinnedItemsFollowTheAnimation) {
    // The second round offers items to slots already taken: Hand keeps its ring, while Body
    // replaces the shirt through _autoReplace.
    for (int time = 0; time < 2; ++time) {
        Apply("Hand", "Ring");
        Apply("Body", "Shirt");
    }
    // Longer than the one-second clip, so the arm has reached its end at (2, 1, 0).
    RunFor(1.1f);
    EXPECT_THAT(Seen(), testing::ElementsAre(Vector3(2, 1, 0), Vector3(2, 1, 0)))
        << "the second ring is refused, and the second shirt replaces the first";
}

TEST_F(SlotsTest, OfferingTheWornObjectAgainKeepsItWorn) {
    Apply("Body", "Shirt");
    const auto shirt = FindComponent<CustomizationObject>();
    // The slot replaces its occupant by itself, so it must notice that the offered object is the
    // occupant, or it would destroy what it is about to wear.
    EXPECT_TRUE(figure->GetComponent<CustomizationSlotHandler>()->TryAddCustomizationObject(
        Content<SlotKey>("@keys/Body"), shirt));
    // A destruction put off to the end of the frame would show in the check below.
    Step();
    ASSERT_TRUE(shirt);
    EXPECT_EQ(figure->GetComponent<SkinnedObjectCustomizationSlot>()->CurrentOccupyingObject(),
              shirt);
    EXPECT_EQ(Seen().size(), 1u);
}

TEST_F(SlotsTest, UnbindingFreesTheSlotAndLeavesTheObject) {
    Apply("Hand", "Ring");
    Ref<CustomizationObject> ring;
    const auto handler = figure->GetComponent<CustomizationSlotHandler>();
    // Hands the freed object back through `ring`. It stays in the scene, so after the next offer
    // two rings are seen.
    EXPECT_TRUE(handler->TryUnbindCustomizationObject(Content<SlotKey>("@keys/Hand"), "any", ring));
    EXPECT_EQ(ring->Name(), "Ring");
    Apply("Hand", "Ring");
    EXPECT_EQ(Seen().size(), 2u);
}

TEST_F(SlotsTest, WhatCannotBeWornLeavesNothingBehind) {
    // No pair has the key Tail, which gives an info and not an error.
    Apply("Tail", "Ring");
    EXPECT_THAT(TakeInfos(), testing::Contains(testing::HasSubstr("Slot Key Tail doesn't exist")));
    Apply("Hand", "Stone");
    Apply("Boneless", "Shirt");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Stone"),
                                                   testing::HasSubstr("Root object is not set!")));
    // Just the figure is left: a refused item must not stay behind as a loose copy in the scene.
    EXPECT_EQ(RootObjects().size(), 1u);
    EXPECT_TRUE(Seen().empty());
}

}  // namespace

}  // namespace QZ::Game
