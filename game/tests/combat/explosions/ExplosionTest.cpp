/*
 * Checks what makes a bomb set off pooled explosions, and what an explosion does once it is out.
 * Arm places the bomb between two dummies, hands it the level's pool and starts it with the state
 * under test. The tests then turn its flag, change its charge or play its clip and count the
 * explosions in use, or look at the explosion's sphere, scale and particle surface. The rumble
 * test needs no bomb: it raises the explosion signal by hand and reads the camera noise and the
 * haptic impacts.
 */
#include "engine/animation/KinemixComponent.h"
#include "engine/animation/Transitions.h"
#include "engine/camera/CameraNoise.h"
#include "engine/device/Haptics.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/explosions/ExplosionSignal.h"
#include "game/combat/explosions/ExplosionStates.h"
#include "game/tests/combat/ArenaTest.h"

namespace QZ::Game {

namespace {

class ExplosionTest : public ArenaTest {
protected:
    /// Begins a "Bomb" at (10, 0, 0) with a state of that class, and with these further fields.
    Ref<Actor> Arm(const std::string& state, const std::string& fields,
                   const std::string& renderer = "MeshRenderer",
                   const std::string& explosion = "@templates/Explosion",
                   const std::string& pool = "@keys/Pool") {
        AddContent(
            "test/clip.json",
            R"({"type": "ClipTransition", "name": "Swell", "clip": {"type": "AnimationClip", "events": [[0.5, "End"]], "length": 1}})");
        // The bomb is 4 m from Near and 8 m from Far, so a full radius of 5.5 reaches only Near.
        // `fields` is pasted right after the state's type, so it must be empty or start with a
        // comma.
        Load(
            Dummy("Near", {14, 0, 0}) + Dummy("Far", {18, 0, 0}) +
            R"({"name": "Bomb", "position": [10, 0, 0], )" +
            Rig(
                R"("@keys/Pool": null, "@keys/ReleasedEnergy": 30, "@keys/CharacterRenderer": "#self", "@keys/ShouldDie": true,
               "@keys/ShockCharge": 0, "@keys/ShockChargeMax": 5, "@keys/MoveTransform": "#Size", "@keys/Kinemix": "#self")",
                R"({"type": "AnimationEventDispatcherState", "_kinemixCVK": "@keys/Kinemix"},
               {"_explosionPrefab": ")" +
                    explosion + R"(", "_modelGameObjectPoolCVK": ")" + pool +
                    R"(", "_explosionScaleCVK": "@keys/ExplosionScale",
                "_explosionActorBlackboardKey": "@keys/ExplodingActor", "type": ")" +
                    state + "\"" + fields + "}",
                R"({"type": "KinemixComponent"}, {"type": ")" + renderer + "\"}",
                R"({"name": "Size", "scale": [2, 2, 2]})") +
            "}");
        // The keeper has to be found in the loaded level, so the variable is declared as null and
        // filled here. This must come before Start, because a state can look for its pool as it is
        // entered.
        VariableOf<Ref<IGameObjectPoolKeeper>>("Bomb", "Pool")
            ->SetValue(FindComponent<IGameObjectPoolKeeper>());
        return Start("Bomb");
    }
    int Explosions() { return InUse("@templates/Explosion"); }
    // Finds the explosion by a state that it carries, so one must be out of the pool when this is
    // called.
    static Ref<Transform> Explosion() {
        return FindComponent<ExplosionStoppingState>()->GetTransform();
    }
};

TEST_F(ExplosionTest, ItGrowsOverThoseInReachAndReturnsWhenItsParticlesHaveEnded) {
    Arm("OnEnterExplosionState", "");
    const Ref<Transform> explosion = Explosion();
    const auto sphere = explosion->GetComponentInChildren<SphereCollider>();
    EXPECT_EQ(explosion->Position(), Vector3(10, 0, 0));
    EXPECT_EQ(explosion->Find("Fire/Sparks")->GetComponent<ParticleSystem>()->shape.renderer,
              Find<MeshRenderer>("Bomb"));
    EXPECT_EQ(sphere->Radius(), 0.1f);

    RunFor(0.5f);
    EXPECT_EQ(sphere->Radius(), 5.5f);
    // The sphere is switched off at full size, so that it catches nobody who comes later, while
    // the explosion itself stays in use until its particles have ended.
    EXPECT_FALSE(sphere->Enabled());
    // Near loses the 30 of ReleasedEnergy from its 100.
    EXPECT_EQ(Charge("Near")->Value(), 70);
    EXPECT_EQ(Charge("Far")->Value(), 100);
    EXPECT_EQ(Explosions(), 1);
    RunFor(1.5f);
    EXPECT_EQ(Explosions(), 0);
}

TEST_F(ExplosionTest, ItTakesTheDefinersScaleAndNoSurfaceOfTheWrongKind) {
    Arm("OnEnterExplosionState", R"(, "_scaleDefinerTransformOptCVK": "@keys/MoveTransform")",
        "SkinnedMeshRenderer");
    // The scale is the length of the definer's scale vector: for (2, 2, 2) that is the square root
    // of 12, or 2 * sqrt(3).
    EXPECT_FLOAT_EQ(Explosion()->LocalScale().y, 2 * std::sqrt(3.0f));
    EXPECT_FALSE(Explosion()->Find("Fire/Sparks")->GetComponent<ParticleSystem>()->shape.renderer);
}

TEST_F(ExplosionTest, AGrowthWithoutADurationReachesItsFullRadiusInItsFirstFrame) {
    AddContent("test/flash.json",
               R"({"name": "Flash", "extends": "@templates/Explosion",
                   "overrides": {"#growth": {"_explosionTimer": 0}}})");
    Arm("OnEnterExplosionState", "", "MeshRenderer", "@test/Flash");
    const Ref<Transform> explosion = Explosion();
    // With a duration of 0 there is no fraction of elapsed time to grow by, so one frame has to
    // bring both the full radius and the end of the growth.
    Step();
    EXPECT_EQ(explosion->GetComponentInChildren<SphereCollider>()->Radius(), 5.5f);
    EXPECT_FALSE(explosion->GetComponentInChildren<SphereCollider>()->Enabled());
}

class CharacterExplosionTest : public ExplosionTest,
                               public testing::WithParamInterface<const char*> {};

TEST_P(CharacterExplosionTest, TakesTheSurfaceOnlyOfASkinnedRenderer) {
    // The override makes the character state the first one of the explosion's actor. The prefab is
    // added before Arm, because the bomb that Arm loads refers to it.
    AddContent("test/splat.json", R"({"name": "Splat", "extends": "@templates/Explosion",
        "overrides": {"#self:FSMActor": {"_beginningState": "#character"}},
        "components": [{"type": "CharacterExplosionBeginning", "id": "character", "_rendererCVK": "@keys/CharacterRenderer",
            "_releasedEnergyPoolCVK": "@keys/ReleasedEnergy", "_explodingActorBlackboardCVK": "@keys/ExplodingActor",
            "_mainParticle": "#Fire", "_allParticles": ["#Sparks"]}]})");
    Arm("OnEnterExplosionState", "", GetParam(), "@test/Splat");
    const Ref<Renderer> renderer = Find<Renderer>("Bomb");
    // The cast gives null for a plain MeshRenderer, so this one line expects the bomb's renderer
    // for the first parameter and no surface for the second.
    EXPECT_EQ(Explosion()->Find("Fire/Sparks")->GetComponent<ParticleSystem>()->shape.renderer,
              renderer.As<SkinnedMeshRenderer>());
    EXPECT_TRUE(Explosion()->Find("Fire")->GetComponent<ParticleSystem>()->IsPlaying());
    RunFor(0.5f);
    EXPECT_EQ(Charge("Near")->Value(), 70);
}

INSTANTIATE_TEST_SUITE_P(Each, CharacterExplosionTest,
                         testing::Values("SkinnedMeshRenderer", "MeshRenderer"));

TEST_F(ExplosionTest, AFlagSetsOneOffEachTimeThatItTurnsTrue) {
    const Ref<Actor> bomb = Arm("OnBoolExplosionState", R"(, "_shouldDieCVK": "@keys/ShouldDie")");
    const Var<bool> flag = Variable<bool>(bomb, "ShouldDie");
    // ShouldDie is already true when the state is entered, and that sets nothing off. Of these
    // five values the two turns to true count, and the one after Stop goes unheard.
    for (const bool value : {false, true, false, true, false}) flag->SetValue(value);
    bomb->Stop();
    flag->SetValue(true);
    EXPECT_EQ(Explosions(), 2);
}

TEST_F(ExplosionTest, AValueSetsOneOffAtEachChangeFromItsThresholdOn) {
    Arm("OnFloatExplosionState",
        R"(, "_currentValueCVK": "@keys/ShockCharge", "_desiredValueCVK": "@keys/ShockChargeMax")");
    // Against a threshold of 5, the values 5 and 6 set off one explosion each, while 4 and 1 set
    // off none.
    for (const float value : {4, 5, 6, 1}) Charge("Bomb")->SetValue(value);
    // The charge of 1 is now above the threshold, yet nothing explodes: a change of the charge is
    // what counts, not a change of the threshold.
    VariableOf("Bomb", "ShockChargeMax")->SetValue(0);
    EXPECT_EQ(Explosions(), 2);
}

TEST_F(ExplosionTest, AnAnimationSetsOneOffAtItsEvent) {
    Arm("ExplodeOnAnimationEventTrackState",
        R"(, "_animationEventDispatcherState": "#self", "_kinemixTransition": "@test/Swell", "_explosionEventKey": "@keys/End")");
    Find<KinemixComponent>("Bomb")->Play(Content<ClipTransition>("@test/Swell"));
    // The clip's event is at 0.5, so the two runs stop at 0.4 and 0.6, on either side of it.
    RunFor(0.4f);
    EXPECT_EQ(Explosions(), 0);
    RunFor(0.2f);
    EXPECT_EQ(Explosions(), 1);
}

TEST_F(ExplosionTest, AFlagStateWithoutItsPoolSaysSoAsItIsEntered) {
    AddContent("test/gone.json", R"({"type": "IGameObjectPoolKeeperCVK", "name": "Gone"})");
    // The key exists as content, but the bomb has no variable for it. The error comes from
    // entering the state, since the flag is never changed here.
    Arm("OnBoolExplosionState", R"(, "_shouldDieCVK": "@keys/ShouldDie")", "MeshRenderer",
        "@templates/Explosion", "@test/Gone");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Gone")));
    EXPECT_EQ(Explosions(), 0);
}

TEST_F(ExplosionTest, APoolThatYieldsNothingLeavesOnlyItsError) {
    const Ref<Actor> bomb = Arm("OnBoolExplosionState", R"(, "_shouldDieCVK": "@keys/ShouldDie")");
    // This keeper has no pool for the explosion. It replaces the good one after the state was
    // entered, so the single error also shows that the new value is used when the flag turns true.
    Variable<Ref<IGameObjectPoolKeeper>>(bomb, "Pool")
        ->SetValue(Find("Bomb")->AddComponent<PointerModelGameObjectPool>());
    for (const bool value : {false, true}) Variable<bool>(bomb, "ShouldDie")->SetValue(value);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Pool doesn't exist for,"));
}

TEST_F(ExplosionTest, TheRumbleGoesByNearnessAndVibratesOnceInACooldown) {
    std::vector<HapticImpact> impacts;
    Service<Haptics>().motor = {Content<Object>("@signals/Explosion"),
                                [&](HapticImpact impact) { impacts.push_back(impact); }};
    const auto noise =
        LoadObject(R"({"components": [{"type": "VistrelVirtualCamera"}, {"type": "CameraNoise"},
        {"type": "ExplosionCameraRumble", "_playerPosition": "#self", "_virtualCamera": "#self", "_explosionEvent": "@signals/Explosion",
         "_maxDistance": 16, "_perUnitFrequency": 8, "_distanceCurve": [[0, 0], [0.25, 0.25], [0.5, 0.5], [1, 1]], "_alsoHaptic": true}]})")
            ->GetComponent<CameraNoise>();
    Step();
    const auto amplitudeAt = [&](float distance) {
        Content<ExplosionEventSignalContainer>("@signals/Explosion")->Raise({{distance, 0, 0}, 1});
        Step();
        // The gain has already faded for one frame when it is read, and the division takes that
        // fading out again.
        return noise->amplitudeGain / (1 - FrameTime);
    };

    EXPECT_EQ(amplitudeAt(17), 0);
    EXPECT_FLOAT_EQ(amplitudeAt(0), 2) << "the frequency is capped at 4";
    // Nearness is 1 - 12 / 16 = 0.25, which times 8 gives a frequency of 2. That is half the cap,
    // and the amplitude is half of that at distance 0.
    EXPECT_FLOAT_EQ(amplitudeAt(12), 1) << "the later explosion replaces the earlier";
    for (const float distance : {8, 12, 14}) {
        // The wait outlasts both the shaking and the haptic cooldown, so each of these explosions
        // vibrates.
        RunFor(2.1f);
        EXPECT_LT(noise->amplitudeGain, 0.3f);
        amplitudeAt(distance);
    }
    using enum HapticImpact;
    // Heavy comes from distance 0, and the rest from 8, 12 and 14. The one at 17 was out of reach
    // and did not start a cooldown; the first one at 12 fell within the cooldown of the one at 0.
    EXPECT_EQ(impacts, (std::vector{Heavy, Medium, Medium, Light}));
}

}  // namespace

}  // namespace QZ::Game
