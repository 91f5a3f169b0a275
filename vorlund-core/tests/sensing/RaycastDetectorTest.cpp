/*
 * Checks which events a raycast detector raises as its ray moves from one target to another, which
 * hit counts as valid behind obstacles, and how a chain of tracking pointers is resolved. The
 * events are raised within the cast, by comparison with the previous one, so the order of the
 * casts in a test matters.
 */
#include "vorlund-core/sensing/RaycastDetector.h"

#include "vorlund-core/sensing/TrackingPointer.h"
#include "vorlund-core/tests/sensing/SensingTest.h"

namespace QZ::Vorlund::Core {

namespace {

class RaycastDetectorTest : public SensingTest {
protected:
    // At z = 5 the targets stand side by side: A's colliders at x = 1 and -1, B at 4 and the wall
    // at 8. The wall's tag isn't among the allowed ones, so it counts as a surface but not as a
    // target.
    RaycastDetectorTest() {
        Load("A", "Visitor", R"("position": [0, 0, 5])");
        Load("B", "Limb", R"("position": [4, 0, 5])");
        Load("Wall", "Limb", R"("position": [8, 0, 5], "tag": "Wall")");
        Hear(detector.onStartHitAnyTarget, "+any");
        Hear(detector.onStopHitAnyTarget, "-any");
        Hear(detector.onStartHitTarget, "start");
        Hear(detector.onStopHitTarget, "stop");
        Hear(detector.onAnyTargetHit, "target");
        Hear(detector.onAnySurfaceHit, "surface");
        Hear(detector.onStartAnyHit, "+hit");
        Hear(detector.onStopAllHit, "-hit");
    }

    std::string CastAt(float x) {
        // The ray starts on the x axis and points along z, so x alone picks what it meets.
        detector.Raycast(hit, {x, 0, 0}, Axis::Forward, 20, tags);
        return std::exchange(heard, {});
    }

    RaycastDetector detector;
    RaycastHit hit;
    const OrderedSet<std::string> tags{"Visitor"};
};

TEST_F(RaycastDetectorTest, ASweepRaisesTheEdgesInOrder) {
    // The mask hasn't been set yet, and the ray meets nothing.
    EXPECT_EQ(CastAt(1), "");
    detector.RayMask = AllLayers;
    EXPECT_EQ(CastAt(1), "+any, start A, target, surface, +hit");
    // Back belongs to the same actor as Front, so the target hasn't changed and neither "stop" nor
    // "start" is raised.
    EXPECT_EQ(CastAt(-1), "target, surface");
    EXPECT_EQ(CastAt(4), "stop A, start B, target, surface");
    EXPECT_EQ(CastAt(8), "stop B, -any, surface");
    EXPECT_EQ(CastAt(20), "-hit");
    CastAt(4);
    detector.Reset();
    // The target counts as new after the reset, which itself raised nothing, or that would stand
    // at the front of this text.
    EXPECT_EQ(CastAt(4), "+any, start B, target, surface, +hit");
    DestroyImmediate(Find("B"));
    // B no longer exists, so "stop" has no name to add.
    EXPECT_EQ(CastAt(4), "stop, -any, -hit");
}

// The ray runs left from x = 12 and passes the wall at 8 and the ignored B at 4 before it reaches
// A's Front at 1. With A switched off there is no valid hit, and the detector's own hit shows the
// wall.
TEST_F(RaycastDetectorTest, TheFirstValidHitIsFoundBehindWallsAndIgnoredColliders) {
    OrderedSet<Ref<Collider>> ignored{Find<Collider>("B")};
    const auto cast = [&] {
        return detector.RaycastNonAllocFirstValid(hit, {12, 0, 5}, Axis::Left, 20, tags, ignored,
                                                  AllLayers);
    };
    EXPECT_TRUE(cast());
    EXPECT_EQ(hit.collider, Find<Collider>("A/Front"));
    EXPECT_EQ(Settle(), "+any, start A, target, surface, +hit");
    Find("A")->SetActive(false);
    EXPECT_FALSE(cast());
    EXPECT_EQ(detector.GetRaycastHit().collider, Find<Collider>("Wall"));
    EXPECT_EQ(Settle(), "stop A, -any, -hit");
}

TEST_F(RaycastDetectorTest, ATrackingChainIsFollowedToItsEndAndALoopIsReported) {
    LoadObjects(R"([
      {"name": "One", "components": [{"type": "TrackingPointer", "_transform": "#Two"}]},
      {"name": "Two", "components": [{"type": "TrackingPointer", "_transform": "#End"}]},
      {"name": "End"},
      {"name": "Lead", "components": [{"type": "TrackingPointer", "_transform": "#Loop"}]},
      {"name": "Loop", "components": [{"type": "TrackingPointer", "_transform": "#Loop"}]}])");
    EXPECT_EQ(Find<TrackingPointer>("One")->GetFinal()->Name(), "End");
    EXPECT_EQ(Find<TrackingPointer>("Lead")->GetFinal()->Name(), "Loop");
    // Loop points at itself, so the walk ends there with one error. The chain from One ends at an
    // object without a pointer and reports nothing.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(RaycastDetectorTest, ATrackingPointerThatNamesNothingStandsForItselfAtTheEndOfAChain) {
    LoadObjects(R"([
      {"name": "Lead", "components": [{"type": "TrackingPointer", "_transform": "#Blank"}]},
      {"name": "Blank", "components": [{"type": "TrackingPointer"}]}])");
    // With no target set, the pointer's own transform is the end, also for a chain that leads to
    // it.
    EXPECT_EQ(Find<TrackingPointer>("Blank")->GetFinal(), Find<Transform>("Blank"));
    EXPECT_EQ(Find<TrackingPointer>("Lead")->GetFinal(), Find<Transform>("Blank"));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
