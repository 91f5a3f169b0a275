/*
 * Tries helper functions for objects, audio, texts, bounds, drawing, interface layout and bodies,
 * one small scene or value at a time. A case typically builds its objects from JSON or by hand,
 * calls the helper and reads the state of the objects back. Where the effect needs a frame, as
 * with followers, destroyed objects and moving bodies, Step or RunUntil comes between the change
 * and the check.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "vorlund-core/foundation/AudioExtension.h"
#include "vorlund-core/foundation/extensions/BodyExtensions.h"
#include "vorlund-core/foundation/extensions/BoundsExtensions.h"
#include "vorlund-core/foundation/extensions/CallExtensions.h"
#include "vorlund-core/foundation/extensions/ColorExtensions.h"
#include "vorlund-core/foundation/extensions/KGameObjectExtension.h"
#include "vorlund-core/foundation/extensions/RendererExtensions.h"
#include "vorlund-core/foundation/extensions/StashExtensions.h"
#include "vorlund-core/foundation/extensions/TextExtensions.h"
#include "vorlund-core/foundation/extensions/UIExtensions.h"
#include "vorlund-core/tests/support/CoreTest.h"
#include "vorlund-core/variables/IVariableOwner.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

namespace {

using namespace KGameObjectExtension;
using namespace KTransformExtension;
using ExtensionsTest = CoreTest;

TEST_F(ExtensionsTest, AColliderStandsForTheEndOfItsPointerChain) {
    LoadObjects(R"([
        {"name": "Hand", "components": [{"type": "BoxCollider"}, {"type": "TransformPointer", "_pointedTransform": "#Arm"}]},
        {"name": "Arm", "components": [{"type": "TransformPointer", "_pointedTransform": "#Body"}]},
        {"name": "Body", "components": [{"type": "SphereCollider"}], "children": [
            {"name": "Loop", "components": [{"type": "TransformPointer", "_pointedTransform": "#self"}]}]}])");
    // Hand leads to Arm and Arm to Body, so the chain has two links; Body points nowhere and
    // stands for itself.
    for (const char* part : {"Hand", "Body"}) {
        EXPECT_EQ(KColliderExtension::GetPointedRootTransform(Find<Collider>(part)),
                  Find<Transform>("Body"));
    }
    // Takes the sphere collider at the end of the chain, not the box collider on Hand itself.
    EXPECT_EQ(GetMainComponent<Collider>(Find("Hand")), Find<Collider>("Body"));
    // A pointer to itself would be followed for ever. The object is returned as its own end, and
    // an error about the loop is logged.
    EXPECT_EQ(GetMainGameObject(Find("Body/Loop")), Find("Body/Loop"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("loops")));
}

TEST_F(ExtensionsTest, OnlyTheSearchByNameSeesItsRootAndInactiveObjects) {
    const auto root = LoadObject(R"({"name": "Root", "children": [
        {"name": "Off", "active": false, "children": [{"name": "Twin"}]},
        {"name": "Twin", "children": [{"name": "Leaf"}]}]})");
    const Ref<Transform> top = root->GetTransform(), twin = Find<Transform>("Root/Twin");
    EXPECT_EQ(FindInChildren(top, "Root"), top);
    // The search goes depth first: the Twin inside the inactive Off is found before the one
    // directly under the root, although it lies deeper.
    EXPECT_EQ(FindInChildren(top, "Twin"), Find<Transform>("Root/Off/Twin"));
    // Leaves out the root as well as Off and all below it, since Off is inactive.
    EXPECT_THAT(GetComponentsInChildrenIgnoreSelf<Transform>(top),
                ElementsAre(twin, twin->Find("Leaf")));
    // Looks at direct children, so Leaf is missing; Off is listed here in spite of being inactive.
    EXPECT_THAT(GetComponentsInFirstChildren<Transform>(top), ElementsAre(top->Find("Off"), twin));
    EXPECT_TRUE(HasChild(root, Find("Root/Twin/Leaf")));
    EXPECT_FALSE(HasChild(root, root) || HasChild(root, Find("Root/Off")));

    Objects children = GetChildGameObjects(root, true);
    DestroyAllGameObjects(children);
    // The list is emptied by the call, but the objects themselves need this step to go; after it a
    // reference to one of them tests false.
    Step();
    EXPECT_THAT(children, IsEmpty());
    EXPECT_FALSE(twin);
}

TEST_F(ExtensionsTest, AFollowerTakesItsTargetsPlaceAndAFlatPlacementLosesDepth) {
    const auto follower = CreateGameObject("Follower")->AddComponent<TransformFollower>();
    const Ref<Transform> leader = CreateGameObject("Leader")->GetTransform();
    leader->SetPosition({1, 2, 5});
    Step();
    // Without a target the follower stays where it is.
    EXPECT_EQ(follower->GetTransform()->Position(), Vector3());
    follower->Target = leader;
    leader->SetEulerAngles({0, 30, 0});
    Step();
    EXPECT_EQ(follower->GetTransform()->Position(), Vector3(1, 2, 5));
    EXPECT_THAT(follower->GetTransform()->EulerAngles(), IsNear({0, 30, 0}));

    // The empty first argument keeps x at 1, while the omitted z becomes 0 instead of staying 5.
    SetPositionWith(leader, {}, 7);
    EXPECT_EQ(leader->Position(), Vector3(1, 7, 0));
    // Here the empty argument keeps y at 7, giving 3, 7, 4, and Flatten then sets y to 0.
    SetPositionWith(leader, 3, {}, 4);
    Flatten(leader);
    EXPECT_EQ(leader->Position(), Vector3(3, 0, 4));
}

TEST_F(ExtensionsTest, AnAssignedClipKeepsTheSourcesSettingsUnlessGivenOthers) {
    const auto source = CreateGameObject("Speaker")->AddComponent<AudioSource>();
    const auto clip = CreateAsset<AudioClip>("Hum");
    source->SetVolume(0.3f);
    source->SetLoop(true);
    // Without a clip nothing is touched, not even the volume and loop settings that were passed
    // along.
    AudioExtension::SafeAssignedPlay(source, {}, 0.9f, false);
    EXPECT_TRUE(source->Volume() == 0.3f && source->Loop());
    AudioExtension::SafeAssignedPlay(source, clip);
    EXPECT_TRUE(source->Clip() == clip && source->Volume() == 0.3f && source->Loop());
    AudioExtension::SafeAssignedPlay(source, clip, 0.8f, false);
    EXPECT_TRUE(source->Volume() == 0.8f && !source->Loop());
}

// A minimal owner that keeps its variables in a map, so that access through a game object can be
// tried without a real one.
struct Purse : Component, IVariableOwner {
    Ref<IVariableOwnerType> OwnerType() const override { return {}; }
    Any GetVariableValue(Key key) override { return values.At(key); }
    void SetVariableValue(Key key, const Any& value) override { values[key] = value; }
    bool ContainsVariable(Key key) override { return values.Contains(key); }

    OrderedMap<KeyRef, Any> values;
};

TEST_F(ExtensionsTest, VariablesAreReachedThroughAnObjectsOwner) {
    const auto object = CreateGameObject("Hero");
    const auto coins = CreateAsset<intCVK>("Coins");
    // The object has no owner component yet, so there is nothing to ask for the value.
    EXPECT_THROW(GetVariableValue<int>(object, coins), NullReferenceError);
    // Writes straight to the owner; the next line reads the same value through the object that
    // carries it.
    SetVariableValue(object->AddComponent<Purse>(), coins, 3);
    EXPECT_EQ(GetVariableValue<int>(object, coins), 3);
}

TEST_F(ExtensionsTest, Texts) {
    // Just the first letter of the whole text is raised, so the second word stays in lower case.
    EXPECT_EQ(KStringExtension::GetFriendlyWord("hELLO wORLD"), "Hello world");
    EXPECT_THROW(KStringExtension::GetFriendlyWord(""), std::invalid_argument);
    // An empty part still counts as a part, hence the separator at the start.
    EXPECT_EQ(KStringExtension::CombineWithSeparator({"", "b", "c"}, "-"), "-b-c");
    EXPECT_EQ(TimeExtension::GetTimeDifference(0), "");
    // Ages are cut down to whole units: 1.5 days give 1 day and 800 days give 2 years. The half in
    // 30.5 also leaves room for the time that passes between reading the clock here and inside the
    // call.
    for (const auto& [days, text] : {std::pair(1.5, "1 day ago"),
                                     {30.5, "30 days ago"},
                                     {40, "1 months ago"},
                                     {400, "1 year ago"},
                                     {800, "2 years ago"}}) {
        EXPECT_EQ(TimeExtension::GetTimeDifference(TimeExtension::GetTime() - days * 86'400'000),
                  text);
    }
}

TEST_F(ExtensionsTest, APointOutOfBoundsIsOutsideOnEveryAxisAndOnEitherSide) {
    OrderedSet<float> sides;
    for (int draw = 0; draw < 20; ++draw) {
        // The y range runs from 0 to 0, which lies inside the bounds, so the point is pushed out
        // to exactly 1 or -1.
        const Vector3 point =
            KBoundsExtension::GetRandomPointOutOfBounds({{}, Vector3(1)}, -3, 3, 0, 0, -3, 3);
        EXPECT_GE(std::min(std::abs(point.x), std::abs(point.z)), 1);
        EXPECT_EQ(std::abs(point.y), 1);
        sides.Add(point.y);
    }
    // Both sides have to turn up within twenty draws. If they are equally likely, all draws fall
    // on one side about once in 524,288 tries.
    EXPECT_EQ(sides.size(), 2);
}

TEST_F(ExtensionsTest, AGeneratedDefaultIsSavedAtOnce) {
    EXPECT_EQ(KStashExtensions::Load<int>("id", "file", [] { return 4; }), 4);
    // The first call found nothing, generated 4 and stored it, so this generator has no say and 4
    // comes back.
    EXPECT_EQ(KStashExtensions::Load<int>("id", "file", [] { return 5; }), 4);
}

TEST_F(ExtensionsTest, ALineIsVisibleOnlyInFrontOfTheCamera) {
    const auto camera = CreateGameObject("Eye")->AddComponent<Camera>();
    const auto line = CreateGameObject("Line")->AddComponent<LineRenderer>();
    // The line runs from z -20 to -10 and stays behind the camera at the origin. With length 30 it
    // reaches z 10 and comes into view.
    KLineRendererExtension::SetDirectionLine(line, {0, 0, -20}, Axis::Forward, 10);
    EXPECT_FALSE(KRendererExtensions::IsVisibleFrom(line, camera));
    KLineRendererExtension::SetDirectionLine(line, {0, 0, -20}, Axis::Forward, 30);
    EXPECT_TRUE(KRendererExtensions::IsVisibleFrom(line, camera));
}

TEST_F(ExtensionsTest, APictureFitsItsParentAlsoOnItsSideAndWhenItStretches) {
    // A quarter turn is given once as -90 and once as 270, so both ways of writing it must count
    // as lying on its side.
    for (const auto& [anchor, side] : {std::pair("Center", -90), {"Fill", 270}}) {
        const auto frame = LoadObject(fmt::format(
            R"({{"name": "Frame", "components": [{{"type": "RectTransform", "size": [100, 400]}}],
                "children": [{{"name": "Picture", "components": [
                    {{"type": "RectTransform", "anchor": "{}"}},
                    {{"type": "RawImage", "texture": {{"type": "Texture", "size": [20, 10]}}}}]}}]}})",
            anchor));
        const auto picture = frame->GetTransform()->Find("Picture")->GetComponent<RawImage>();
        const auto fit = [&] {
            return KUIExtension::SizeToParent(picture, frame->GetComponent<RectTransform>(),
                                              picture->GetComponent<RectTransform>(), 0.5f);
        };
        // The factor 0.5 leaves 50 by 200 of the frame. The picture is twice as wide as high, so
        // width 50 gives height 25.
        EXPECT_EQ(fit(), Vector2(50, 25)) << anchor;
        picture->GetTransform()->SetLocalEulerAngles({0, 0, static_cast<float>(side)});
        // On its side the picture has 200 for its width and 50 for its height. The height is the
        // tighter limit, and 50 gives a width of 100.
        EXPECT_EQ(fit(), Vector2(100, 50)) << anchor;
        picture->texture = nullptr;
        // Without a texture there are no proportions to keep, and the size is zero.
        EXPECT_EQ(fit(), Vector2()) << anchor;
    }
}

TEST_F(ExtensionsTest, APointLandsOnTheCanvasWhereTheCameraShowsIt) {
    const auto camera = CreateGameObject("Eye")->AddComponent<Camera>();
    const auto canvas = CreateGameObject("Interface")->AddComponent<Canvas>();
    const auto target = CreateGameObject("Target")->GetTransform();
    target->SetPosition(camera->ViewportPointToRay({0.75f, 0.25f}).GetPoint(10));
    // Canvas points are measured from the centre, so 0.75 and 0.25 of the view become 0.25 and
    // -0.25 of the canvas size.
    EXPECT_THAT(KUIExtension::GetWorldToCanvasPoint(canvas, camera, target),
                IsNear(Vector3(canvas->Size() * Vector2(0.25f, -0.25f), 0), 0.01f));
}

TEST_F(ExtensionsTest, AHomingBodyTurnsRoundAndReachesItsTarget) {
    LoadObjects(R"([{"name": "Missile", "components": [{"type": "Rigidbody", "isKinematic": true}]},
                    {"name": "Target", "position": [4, 0, -4]}])");
    const auto body = Find<Rigidbody>("Missile");
    // Lives outside the lambda because it is passed back in on each step and builds up over the
    // flight.
    float gained = 0;
    EXPECT_TRUE(RunUntil([&] {
        KMechanicalExtension::HomingMovement(body, 2, 1, 10, 1, gained, Find<Transform>("Target"));
        // The target lies behind the missile's starting direction, so coming within 0.5 of it
        // takes a turn and not just a straight flight.
        return Distance(body->Position(), {4, 0, -4}) < 0.5f;
    }));
    EXPECT_GT(gained, 1);
}

TEST_F(ExtensionsTest, AFlatBodyIsKeptOffTheAxesAndTurnsTheShortWay) {
    const auto body = CreateGameObject("Ball")->AddComponent<Rigidbody2D>();
    // A body at rest has no direction to speed up in, so the lower limit of 2 leaves it at rest.
    KPhysicsExtension::ClampVelocity2D(body, 5, 2);
    EXPECT_EQ(body->Velocity(), Vector2());
    body->SetVelocity({1, 0});
    KPhysicsExtension::ClampVelocity2D(body, 5, 2);
    KPhysicsExtension::ChangeDirectionIfWorldAxis(body);
    // The speed of 1 is raised to 2 and the direction turned 10 degrees off the axis: 2 times cos
    // 10 is 1.970 and 2 times sin 10 is 0.347.
    EXPECT_THAT(Vector3(body->Velocity(), 0), IsNear({1.970f, 0.347f, 0}));

    Step();
    body->SetRotation(-170);
    // The direction 0, 1 lies at 90 degrees, and -170 is the same as 190, so the short way is -100
    // degrees. The plain difference would be 260 the other way round.
    KMechanicalExtension::AimAtTarget(body, {0, 1}, 0.6f);
    EXPECT_NEAR(body->AngularVelocity(), -100, 0.01f);
}

TEST_F(ExtensionsTest, AFlatBodyTurnsTowardsATargetRightBehindItTheWayItsAngleSays) {
    const auto body = CreateGameObject("Ball")->AddComponent<Rigidbody2D>();
    Step();
    const float perDegree = Time::DeltaTime() * 100;
    body->SetRotation(45);
    // The target lies at -135 degrees, exactly behind, so both ways are equally long. The sign
    // follows the plain difference: -135 minus 45 is -180.
    KMechanicalExtension::AimAtTarget(body, {-1, -1}, 1);
    EXPECT_FLOAT_EQ(body->AngularVelocity(), -180 * perDegree);
    body->SetRotation(-135);
    // The mirrored case: 45 minus -135 is 180, so the body turns the other way.
    KMechanicalExtension::AimAtTarget(body, {1, 1}, 1);
    EXPECT_FLOAT_EQ(body->AngularVelocity(), 180 * perDegree);
}

}  // namespace

}  // namespace QZ::Vorlund::Core
