/*
 * Checks how dragging a finger turns an aiming rig, with and without a target ahead. The fixture
 * builds the rig from content, starts its part and puts the finger down; the tests then drag, move
 * the target between steps, and read the result from the shared variables and from the transforms.
 * Since `Drag` adds to the finger's last place, the drags of one test build on each other.
 */
#include "engine/tests/support/Pointer.h"
#include "game/tests/characters/CharacterTest.h"

namespace QZ::Game {

namespace {

class AimingTest : public CharacterTest {
protected:
    /// On the default screen a pixel of drag is one unit.
    AimingTest() {
        Declare("boolCVK", "isHit isLookHitTarget");
        Declare("boolCVK", "canTrack", "true");
        Declare("Vector3CVK", "lookPoint");
        Declare("RaycastHitCVK", "raycastHit");
        // The shield carries the target's tag and stands one unit ahead, in the line of aim.
        // Unless it is ignored, it would be hit before anything else, and `isHit` would be true
        // with no foe present.
        Declare("HashSetColliderCVK", "ignoredColliderSet", R"(["#Shield"])");
        Declare("GameObjectCVK", "gameplayCameraFollowTarget", R"("#Anchor")");
        // `Left` and `Right` limit the yaw to between -40 and 60 degrees, `High` and `Low` the
        // pitch to between -30 and 20. A negative pitch looks up. The last two are children of
        // `Yaw`, so they turn along with it.
        Run({},
            R"({"type": "DragInput", "_totalReferencePixels": 1500},
            {"type": "ClockwiseRotationClampComponent", "_yawRotate": "#Yaw", "_fromYaw": "#Left", "_toYaw": "#Right",
             "_pitchRotate": "#Pitch", "_fromPitch": "#High", "_toPitch": "#Low"},)" +
                Bound(
                    "LookRotationInputActorPart",
                    "isHit isLookHitTarget canTrack lookPoint raycastHit ignoredColliderSet "
                    "gameplayCameraFollowTarget",
                    R"("_dragInput": "#self", "_rotationClamp": "#self", "_yawTransform": "#Yaw", "_pitchTransform": "#Pitch",
                     "_directionMockTransform": "#Pitch", "_cameraMockTransform": "#Eye", "_hitVisualizationObject": "#Marker",
                     "_tagSet": ["Foe"], "_targetableRayLayerMask": "Everything")"),
            R"({"name": "Left", "rotation": [0, -40, 0]}, {"name": "Right", "rotation": [0, 60, 0]}, {"name": "Marker"}, {"name": "Anchor"},
               {"name": "Shield", "tag": "Foe", "position": [0, 0, 1], "components": [{"type": "BoxCollider"}]},
               {"name": "Yaw", "children": [{"name": "High", "rotation": [-30, 0, 0]}, {"name": "Low", "rotation": [20, 0, 0]},
                   {"name": "Pitch", "children": [{"name": "Eye", "position": [0, 0, -2]}]}]})");
        const auto part = actor->GetComponent<IActorPart>();
        actor->AddActorPart(part);
        part->Begin();
        Step(2);
        // The finger goes down only after the part has begun and run, and gives the drags their
        // starting point.
        Pointer::Hold(_finger);
    }
    void Drag(float x, float y) { Pointer::Hold(_finger += Vector2(x, y)); }
    Vector3 Aim() { return Find<Transform>("Pitch")->Forward(); }
    static auto PointsAlong(float yaw, float pitch) {
        // `Euler` takes the pitch first, unlike this function. The tolerance of 0.002 on a unit
        // vector is about a tenth of a degree.
        return IsNear(Euler(pitch, yaw, 0) * Axis::Forward, 0.002f);
    }
    /// A board whose near face is that far ahead.
    Ref<Transform> Foe(float distance) {
        // The centre at 0.5 less half the depth of 1 puts the near face at the object's own
        // origin, so its position is the distance. The board reaches 3 units to each side.
        const Ref<Transform> foe = LoadObject(R"({"tag": "Foe", "components": [
            {"type": "BoxCollider", "size": [6, 6, 1], "center": [0, 0, 0.5]}]})")
                                       ->GetTransform();
        foe->SetPosition({0, 0, distance});
        Step(2);
        return foe;
    }

private:
    Vector2 _finger{250, 450};
};

TEST_F(AimingTest, TheAimTakesNoSubPartsAndNoBlackboardOfItsOwn) {
    for (const char* field : {"_subActorParts", "_attachedVariableBlackboard"}) {
        try {
            // Doubled braces are how fmt writes single ones. The value is null, so the refusal can
            // only be about the field's name.
            LoadObject(fmt::format(
                R"({{"components": [{{"type": "LookRotationInputActorPart", "{}": null}}]}})",
                field));
            ADD_FAILURE() << field << " was taken";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format(R"(no field "{}")", field)));
        }
    }
}

TEST_F(AimingTest, ADragTurnsTheRigWithinItsArcsAndCarriesTheCamera) {
    EXPECT_FALSE(Get<bool>("isHit"));
    EXPECT_THAT(Get<Vector3>("lookPoint"), IsNear(Vector3(0, 0, 30), 0.01f));
    Drag(10, 5);
    EXPECT_THAT(Aim(), PointsAlong(10, -5));
    // The eye sits 2 units behind the pivot, which is at the origin, so the anchor must be at
    // minus twice the aim.
    EXPECT_THAT(Find<Transform>("Anchor")->Position(), IsNear(Aim() * -2.0f, 0.01f));
    Drag(90, 90);
    Drag(90, 90);
    // The drags add up to a yaw of 190 and a pitch of -185, and both stop at their limits.
    EXPECT_THAT(Aim(), PointsAlong(60, -30));
    Drag(-150, -150);
    // What went past a limit is not remembered. From 60 and -30, the drag reaches -90 and 120,
    // which clamp to -40 and 20; counted from 190 and -185 it would have ended at 40 and -30.
    EXPECT_THAT(Aim(), PointsAlong(-40, 20));
}

TEST_F(AimingTest, TheAimHoldsOnToAMovingTargetAndADragSlidesAcrossIt) {
    const Ref<Transform> foe = Foe(10);
    EXPECT_TRUE(Get<bool>("isLookHitTarget"));
    Drag(10, 0);
    Step(2);
    // On a target the drag moves the aimed point instead of turning the rig by degrees: 10 pixels
    // become 2 units across the board.
    EXPECT_THAT(Find<Transform>("Marker")->Position(), IsNear(Vector3(2, 0, 10), 0.01f));
    for (int frame = 1; frame <= 12; ++frame) {
        foe->SetPosition({frame * 0.5f, frame * 0.25f, 10});
        Step();
    }
    Step(3);
    // The foe ends at (6, 3, 10), and the point 2 units to the right of its middle has come along
    // to (8, 3, 10). That is still on the board, and within the arcs of the rig.
    EXPECT_THAT(Get<Vector3>("lookPoint"), IsNear(Vector3(8, 3, 10), 0.02f));
}

TEST_F(AimingTest, ADragSteersDirectlyOverANearTargetOrWithTrackingOff) {
    const Ref<Transform> foe = Foe(2);
    Drag(5, 0);
    // Two units away, the same kind of drag turns the rig one degree for each pixel.
    EXPECT_THAT(Aim(), PointsAlong(5, 0));
    Set("canTrack", false);
    // Now the foe is as far off as in the test before, where a drag slid across it. With tracking
    // off, 5 pixels add 5 degrees although the target is still hit.
    foe->SetPosition({0, 0, 10});
    Drag(5, 0);
    EXPECT_TRUE(Get<bool>("isLookHitTarget"));
    EXPECT_THAT(Aim(), PointsAlong(10, 0));
}

TEST_F(AimingTest, AimOnAFoeWhoseTrackedPointIsDestroyedUnderItFailsOnThatPoint) {
    const Ref<GameObject> foe = LoadObject(R"({"tag": "Foe", "position": [0, 0, 10], "components": [
        {"type": "BoxCollider", "size": [6, 6, 1]}, {"type": "TrackingPointer", "_transform": "#Middle"}],
        "children": [{"name": "Middle"}]})");
    Step(2);
    ASSERT_TRUE(Get<bool>("isLookHitTarget"));
    // Taking the errors here shows that the one found below came from destroying the point.
    ASSERT_THAT(TakeErrors(), testing::IsEmpty());
    // Only the tracked child goes. The foe and its collider remain, so there is still something to
    // hit.
    Destroy(foe->GetTransform()->Find("Middle")->GetGameObject());
    Step(2);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Used a destroyed Transform")));
}

}  // namespace

}  // namespace QZ::Game
