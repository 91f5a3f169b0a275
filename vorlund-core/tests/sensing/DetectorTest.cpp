/*
 * Covers the plain detectors below the list: triggers with ignored colliders, the inverse notifier
 * that tells the visitor rather than the zone, collisions with marked objects, and the handler
 * that switches colliders. Objects are loaded from the sensing templates, and what they raise is
 * compared as text.
 */
#include "vorlund-core/sensing/ColliderHandler.h"
#include "vorlund-core/sensing/CollisionDetector.h"
#include "vorlund-core/tests/sensing/SensingTest.h"

namespace QZ::Vorlund::Core {

namespace {

using DetectorTest = SensingTest;

TEST_F(DetectorTest, PassesOverTheCollidersOfASharedIgnoredSet) {
    const auto detector = Load("Zone", "Zone")->GetComponent<TriggerDetector>();
    const auto visitor = Load("A", "Visitor");
    Hear(detector->onTriggerEnter, "enter");
    Hear(detector->onTriggerExit, "exit");
    const auto ignored = MakeShared<OrderedSet<Ref<Collider>>>();
    detector->SetIgnoredColliders(ignored);
    // Added after the set was handed over: the detector reads the shared set as it stands, so
    // Front is ignored though the set was empty when it was given.
    ignored->Add(Find<Collider>("A/Front"));
    EXPECT_EQ(MoveTo(visitor, 0), "enter Back");
    EXPECT_EQ(MoveTo(visitor, 10), "exit Back");
}

TEST_F(DetectorTest, ANotifierTellsOnlyVisitorsWithAnAllowedTag) {
    Load("Zone", "Zone", R"("components": [
        {"type": "TriggerDetectorInverseNotifier", "_allowedTagList": ["Visitor"]}])");
    const auto limb = Load("A", "Limb", R"("components": [{"type": "TriggerDetectorInverse"}])");
    Hear(limb->GetComponent<TriggerDetectorInverse>()->onTriggerEnter, "enter");
    Hear(limb->GetComponent<TriggerDetectorInverse>()->onTriggerExit, "exit");
    // The limb has no position of its own and starts at the origin, inside the zone, so no move is
    // needed for the enter.
    EXPECT_EQ(Settle(), "enter Zone");
    EXPECT_EQ(MoveTo(limb, 10), "exit Zone");
    limb->SetTag("Stranger");
    EXPECT_EQ(MoveTo(limb, 0), "");
}

// Plain and Marked lie one unit to either side of the ball and differ in the CollisionDetectable,
// so just Marked is reported. Gravity is off to keep the ball between them.
TEST_F(DetectorTest, OnlyMarkedObjectsCountAsCollisions) {
    const auto ball = Load("Ball", "Limb", R"("components": [
        {"type": "Rigidbody", "useGravity": false}, {"type": "CollisionDetector"}])");
    Load("Plain", "Limb", R"("position": [1, 0, 0])");
    Load("Marked", "Limb", R"("position": [-1, 0, 0], "components": [
        {"type": "CollisionDetectable"}, {"type": "ColliderHandler", "_colliders": ["#self"]}])");
    Hear(ball->GetComponent<CollisionDetector>()->onCollisionEnter, "enter");
    Hear(ball->GetComponent<CollisionDetector>()->onCollisionExit, "exit");
    const auto handler = Find<ColliderHandler>("Marked");
    Hear(handler->onEnableColliders, "on");
    Hear(handler->onDisableColliders, "off");
    EXPECT_EQ(Settle(), "enter Marked");
    handler->DisableColliders();
    handler->EnableColliders();
    // The exit is raised before the handler announces "off". The new enter has to wait for the
    // next physics step, so it follows "on".
    EXPECT_EQ(Settle(), "exit Marked, off Marked, on Marked, enter Marked");
    EXPECT_EQ(MoveTo(ball, 10), "exit Marked");
}

TEST_F(DetectorTest, AHandlerSwitchesTheCollidersItStillHasAndAnnouncesItAllTheSame) {
    Load("A", "Visitor");
    const auto handler = Find<ColliderHandler>("A/Front");
    Hear(handler->onDisableColliders, "off");
    DestroyImmediate(Find("A/Back"));
    handler->DisableColliders();
    EXPECT_FALSE(Find<Collider>("A/Front")->Enabled());
    // Read without stepping, because the handler announces within the call. Its list still names
    // the destroyed Back, which must be passed over.
    EXPECT_EQ(std::exchange(heard, {}), "off Front");
}

}  // namespace

}  // namespace QZ::Vorlund::Core
