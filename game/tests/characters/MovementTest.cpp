/*
 * Moves a physical actor over a flat floor and checks its velocity, its facing and the values
 * passed to its animation mixer. Ground detection runs in each test beside the state under test,
 * and the two exchange data through the actor's variables. The movement tests set a wanted
 * velocity and read what the body does with it, while the last test lets a path finder produce
 * that velocity. Runs are given in seconds, so that friction, turning and smoothing have time to
 * settle before a value is compared.
 */
#include "engine/animation/KinemixComponent.h"
#include "engine/physics/Rigidbody.h"
#include "game/tests/characters/CharacterTest.h"

namespace QZ::Game {

namespace {

class MovementTest : public CharacterTest {
protected:
    MovementTest() {
        Declare("RigidbodyCVK", "mainRigidbody rigidbody", R"("#self")");
        Declare("TransformCVK", "moveTransform facingDefiner", R"("#self")");
        Declare("KinemixComponentCVK", "kinemixComponent", R"("#self")");
        Declare("Vector3CVK", "calculatedVelocity currentVelocity locomotionVelocity groundNormal");
        Declare("floatCVK", "groundFriction airFriction", "10");
        Declare("floatCVK",
                "locomotionAnimationSpeed locomotionParameterSpeed "
                "currentLocomotionParameterXSpeed currentLocomotionParameterYSpeed");
        Declare("boolCVK", "isOnGround");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, just where the actor's
        // capsule begins.
        LoadObject(
            R"({"components": [{"type": "BoxCollider", "size": [90, 1, 90], "center": [0, -0.5, 0]}]})");
    }
    // Declarations have to come first, since the variables are written into the actor here. `more`
    // follows a finished component and must start with its own comma. The actor is on layer 1
    // while the ground mask names Default, so that the floor is detected and not its own capsule.
    // The capsule has no friction, which leaves braking to the movement state.
    void Start(const std::string& states, const std::string& more = {}) {
        actor = Begin(
            R"("id": "actor", "layer": 1,)" +
            Rig(variables,
                Bound("GroundDetectionState", "isOnGround moveTransform groundNormal",
                      R"("_groundMask": ["Default"])") +
                    "," + states,
                R"({"type": "Rigidbody", "freezeRotation": true}, {"type": "KinemixComponent"},
               {"type": "CapsuleCollider", "height": 1.8, "center": [0, 0.9, 0], "material": {"type": "PhysicMaterial", "friction": 0}})" +
                    more));
    }
    // `threshold` is inserted as JSON: a plain number for the linear mixer, a pair in brackets for
    // the two-way one.
    void DeclareMixer(const char* keyClass, const std::string& mixerClass,
                      const std::string& threshold) {
        Declare(keyClass, "locomotionMixerTransition",
                R"({"value": {"type": ")" + mixerClass + R"(", "clips": [[)" + threshold +
                    R"(, {"type": "AnimationClip", "loop": true, "length": 1}]]}})");
    }
    Vector3 Velocity() { return actor->GetComponent<Rigidbody>()->Velocity(); }
    /// The mixer's playback speed and the speed variable, when the variable of that name first
    /// changes.
    std::optional<std::pair<float, float>>& SpeedsAtFirstChangeOf(const std::string& id) {
        // The returned reference is to a member that is still empty and is filled later, during a
        // step, so callers keep the reference and look at it after running. If the variables are
        // written before the mixer, the mixer still has its old speed at this moment and the two
        // numbers differ.
        Variable<float>(actor, id)->onVariableValueChanged().Add(
            {actor, [this](float) {
                 if (!speedsAtChange)
                     speedsAtChange = std::pair(Playing<KinemixState>()->Speed(),
                                                Get("locomotionAnimationSpeed"));
             }});
        return speedsAtChange;
    }
    // Reads the state that layer 0 is playing now, so the result depends on when it is called.
    template <class Mixer>
    Ref<Mixer> Playing() {
        return actor->GetComponent<KinemixComponent>()->Layer(0)->CurrentState().As<Mixer>();
    }

    std::optional<std::pair<float, float>> speedsAtChange;
    const std::string pushing =
        "mainRigidbody calculatedVelocity groundNormal groundFriction airFriction isOnGround ";
};

TEST_F(MovementTest, ABodyOnTheGroundReachesTheVelocityFacesItAndBrakes) {
    Start(Bound("PhysicalMovementState", pushing + "currentVelocity"));
    EXPECT_TRUE(Get<bool>("isOnGround"));
    Set("calculatedVelocity", Vector3(4, 0, 0));
    RunFor(1);
    EXPECT_THAT(Get<Vector3>("currentVelocity"), IsNear(Vector3(4, 0, 0), 0.05f));
    EXPECT_THAT(Get<Vector3>("groundNormal"), IsNear(Axis::Up, 0.01f));
    EXPECT_THAT(actor->GetTransform()->Forward(), IsNear(Axis::Right, 0.01f));
    // A wanted velocity of zero makes this state brake the body to a standstill.
    Set("calculatedVelocity", Vector3(0));
    RunFor(1);
    EXPECT_THAT(Velocity(), IsNear(Vector3(0), 0.05f));
    // The body still stands on the floor, so the flag falls because the state exits and not
    // because contact is lost.
    actor->Stop();
    EXPECT_FALSE(Get<bool>("isOnGround"));
}

TEST_F(MovementTest, AnimatedLocomotionMapsItsSpeedAndNeverBrakes) {
    DeclareMixer("LinearMixerTransitionCVK", "LinearMixerTransition", "0");
    Start(Bound("AnimatedLocomotion",
                pushing + "locomotionVelocity kinemixComponent locomotionMixerTransition "
                          "locomotionAnimationSpeed locomotionParameterSpeed"));
    const auto& speeds = SpeedsAtFirstChangeOf("locomotionParameterSpeed");
    // The mixer gets mapped values and not the raw speed: 2.5 gives parameter 1.5 at normal
    // playback, and 10 gives parameter 3 at 1.15.
    for (const auto& [speed, parameter, playback] :
         {std::tuple{2.5f, 1.5f, 1.0f}, {10.0f, 3.0f, 1.15f}}) {
        Set("calculatedVelocity", Vector3(0, 0, speed));
        RunFor(1.5f);
        EXPECT_NEAR(Playing<LinearMixerState>()->Parameter(), parameter, 0.01);
        EXPECT_NEAR(Playing<LinearMixerState>()->Speed(), playback, 0.01);
    }
    // The friction is the same as in the braking test, yet the body keeps its speed of 10, so this
    // state leaves a moving body alone when no velocity is wanted.
    Set("calculatedVelocity", Vector3(0));
    RunFor(0.5f);
    EXPECT_NEAR(Velocity().z, 10, 0.1);
    ASSERT_TRUE(speeds);
    EXPECT_NE(speeds->first, speeds->second) << "both variables are written before the mixer";
}

TEST_F(MovementTest, TheTwoWayMixerSeesTheVelocityFromWhereTheBodyFaces) {
    DeclareMixer("MixerTransition2DCVK", "MixerTransition2D", "[0, 0]");
    Start(Bound("RelativeMoveAnimation2DState",
                "kinemixComponent locomotionMixerTransition locomotionAnimationSpeed "
                "currentVelocity facingDefiner "
                "currentLocomotionParameterXSpeed currentLocomotionParameterYSpeed",
                R"("_characterCollider": "#actor")"));
    actor->GetTransform()->SetForward(Axis::Right);
    const auto& speeds = SpeedsAtFirstChangeOf("currentLocomotionParameterXSpeed");
    // Facing +x, the body has -z on its right. The velocity is therefore 20 to the right and 5
    // backwards, which the mixer receives as 3 and -1.5. Without the change of frame the two axes
    // would be swapped and the signs wrong.
    Set("currentVelocity", Vector3(-5, 0, -20));
    RunFor(1);
    ASSERT_TRUE(speeds);
    EXPECT_NE(speeds->first, speeds->second) << "all three variables are written before the mixer";
    // Fetched before the stop, so the check afterwards looks at this same mixer and sees its
    // parameters and speed reset.
    const Ref<MixerState2D> mixer = Playing<MixerState2D>();
    EXPECT_THAT(Vector3(mixer->Parameter(), mixer->Speed()),
                IsNear(Vector3(3, -1.5f, 1.159f), 0.01f));
    actor->Stop();
    Step();
    EXPECT_EQ(Vector3(mixer->Parameter(), mixer->Speed()), Vector3(0));
}

TEST_F(MovementTest, RootMotionMovesTheBodyAsItTurnsToTheDirectionOfTheEntry) {
    Declare("AnimatorMotionCVK", "animatorMotion", R"("#self")");
    Declare("Vector3CVK", "forceDirection", "[1, 0, 0]");
    Start(
        Bound("DirectionalAnimationRootMotionHandlingState",
              "animatorMotion rigidbody forceDirection", R"("_rootMotionVelocityMultiplier": 2)"),
        R"(, {"type": "Animator"}, {"type": "AnimatorMotion"}, {"type": "KinemixComponent", "initial": {"type": "ClipTransition",
              "clip": {"type": "AnimationClip", "loop": true, "length": 1, "tracks": {"": {"velocity": [0, 0, 1.5]}}}}})");
    // The state was entered with the direction +x, and this later change must have no effect. The
    // clip moves forward at 1.5 and the multiplier is 2, so once the body has turned it travels
    // along +x at 3.
    Set("forceDirection", Axis::Left);
    RunFor(1.5f);
    EXPECT_THAT(Velocity(), IsNear(Vector3(3, 0, 0), 0.05f));
}

TEST_F(MovementTest, AMindStaysWithoutATargetAndWalksToOneAtTheActorsSpeed) {
    Declare("floatCVK", "moveSpeed", "1");
    Declare("TransformCVK", "moveTargetTransform");
    const std::string calculator = R"("_pathfindingCalculator": "#actor")";
    // Data passes through three states: the calculator state hands over target and speed, the mind
    // turns the path into calculatedVelocity, and the movement state pushes the body to match it.
    Start(
        Bound("PhysicalMovementState", pushing + "currentVelocity") + "," +
            Bound("PathfindingMoveMind", "calculatedVelocity moveSpeed", calculator) + "," +
            Bound("PathfindingCalculatorState", "moveSpeed moveTransform moveTargetTransform",
                  calculator),
        R"(, {"type": "PathRequester"}, {"type": "PathfindingCalculator", "_seeker": "#self", "_moveTransform": "#self",
               "_rigidbody": "#self", "_rotationSpeed": 360, "_endReachedDistance": 1})");
    RunFor(1);
    EXPECT_THAT(actor->GetTransform()->Position(), IsNear(Vector3(0), 0.1f));
    // The goal is 10 away in direction (0.6, 0, 0.8), which at speed 3 gives (1.8, 0, 2.4). After
    // 2 seconds about 6 units are covered, so the actor is still walking at the first check. After
    // 5 seconds it has arrived, up to the end distance of 1, which is why the position may differ
    // by 1.1.
    const Ref<Transform> goal = LoadObject(R"({"position": [6, 0, 8]})")->GetTransform();
    Set("moveTargetTransform", goal);
    Set("moveSpeed", 3.0f);
    RunFor(2);
    EXPECT_THAT(Get<Vector3>("calculatedVelocity"), IsNear(Vector3(1.8f, 0, 2.4f), 0.3f));
    RunFor(3);
    EXPECT_THAT(actor->GetTransform()->Position(), IsNear(goal->Position(), 1.1f));
    EXPECT_EQ(Get<Vector3>("calculatedVelocity"), Vector3(0));
}

}  // namespace

}  // namespace QZ::Game
