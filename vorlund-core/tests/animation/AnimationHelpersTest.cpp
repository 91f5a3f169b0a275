/*
 * Checks how clip playback reaches game objects: as reported root motion, on masked bones, and
 * through a handler that eases a mixer. The fixture registers a test component and a small set of
 * clips; the tests load objects from JSON, advance the world and read transforms or playback
 * state. Playing has to come before the step, and the step before the checks, because poses and
 * velocities change as the world advances.
 */
#include "vorlund-core/animation/AnimatorMotion.h"
#include "vorlund-core/animation/MovementAnimationHandler.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

struct Walker : Component {
    static void Describe(TypeBuilder<Walker> type) {
        // Binding the handler by name lets a test fill its settings from the "legs" object in the
        // JSON.
        type.Base<Component>().Field("legs", &Walker::legs);
    }

    MovementAnimationHandler legs;
};

class AnimationHelpersTest : public CoreTest {
protected:
    AnimationHelpersTest() {
        types.Add<Walker>();
        // A fade of 0 gives Walk its full weight at once, so a single step is enough to see its
        // pose.
        AddContent("clips/test.json", R"([
            {"type": "AnimationClip", "name": "Stride", "loop": true, "length": 1, "tracks": {
                "": {"velocity": [0, 0, 2], "angularVelocity": [0, 30, 0]},
                "Arm": {"position": [1, 0, 0]}, "Leg": {"position": [1, 0, 0]}}},
            {"type": "ClipTransition", "name": "Walk", "clip": "@clips/Stride", "fadeDuration": 0},
            {"type": "LinearMixerTransition", "name": "Gait", "clips": [[0, "@clips/Stride"]]}])");
    }

    Ref<GameObject> LoadBody(const std::string& components) {
        // The text is spliced in after a comma, so it must hold at least one component. The
        // quarter turn about y makes local and world directions differ: the clip's speed of 2
        // along z comes out as 2 along world x.
        return LoadObject(R"({"name": "Body", "rotation": [0, 90, 0],
            "children": [{"name": "Arm"}, {"name": "Leg"}],
            "components": [{"type": "KinemixComponent"}, )" +
                          components + "]}");
    }
};

TEST_F(AnimationHelpersTest, AnimatorMotionReportsRootMotionInsteadOfMoving) {
    const Ref<GameObject> body = LoadBody(R"({"type": "Animator"}, {"type": "AnimatorMotion"})");
    const Ref<AnimatorMotion> motion = body->GetComponent<AnimatorMotion>();
    int passes = 0;
    motion->onAnimatorMove.Add([&] { ++passes; });
    body->GetComponent<KinemixComponent>()->Play(Content<ClipTransition>("@clips/Walk"));
    Step(3);
    EXPECT_EQ(passes, 3);
    EXPECT_NEAR(motion->Velocity().x, 2, 1e-4);
    EXPECT_NEAR(motion->AngularVelocity().y, 30, 1e-3);
    // With AnimatorMotion present, the steps report the velocity and leave the position alone.
    EXPECT_EQ(body->GetTransform()->Position(), Vector3(0));
}

TEST_F(AnimationHelpersTest, AMotionWithoutAnAnimatorIsAnErrorNamingItsObjectAndAddsNone) {
    const Ref<GameObject> statue =
        LoadObject(R"({"name": "Statue", "components": [{"type": "AnimatorMotion"}]})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Statue has no Animator")));
    // Rebind throws for want of an Animator, and the next check shows that neither loading nor
    // rebinding created one.
    EXPECT_THROW(statue->GetComponent<AnimatorMotion>()->Rebind(), NullReferenceError);
    EXPECT_FALSE(statue->GetComponent<Animator>());
}

TEST_F(AnimationHelpersTest, AMaskedLayerPlaysOnlyOnItsBones) {
    LoadBody(R"({"type": "PlayAnimationAtStart", "_kinemix": "#self", "_layer": 1,
        "_transition": "@clips/Walk", "_avatarMask": {"type": "AvatarMask", "bones": ["Arm"]}})");
    Step();
    EXPECT_EQ(Find<Transform>("Body/Arm")->LocalPosition().x, 1);
    EXPECT_EQ(Find<Transform>("Body/Leg")->LocalPosition().x, 0);
}

TEST_F(AnimationHelpersTest, TheMovementHandlerEasesTowardsTheMappedValues) {
    const Ref<GameObject> body = LoadBody(R"({"type": "Walker", "legs": {
        "_kinemixComponent": "#self", "_moveLocomotion": "@clips/Gait",
        "_locomotionParameterHandlingRange": [0, 4], "_locomotionParameterRange": [0, 10],
        "_animationSpeedHandlingRange": [0, 1], "_animationSpeedRange": [1, 2]}})");
    World::Current().Tick(0.02f);
    // An input of 2 is halfway through 0 to 4, so the mixer's target is 5. For the speed it lies
    // past the end of 0 to 1, so that target stays at 2. The 0.02 tick moves both a fifth of the
    // way from 0, giving 1 and 0.4.
    body->GetComponent<Walker>()->legs.UpdateAnimation(2);
    const auto state = body->GetComponent<KinemixComponent>()->Layer(0)->CurrentState();
    EXPECT_FLOAT_EQ(state.As<LinearMixerState>()->Parameter(), 1);
    EXPECT_FLOAT_EQ(state->Speed(), 0.4f);
}

}  // namespace

}  // namespace QZ::Vorlund::Core
