/*
 * Fires a gun's beam at targets and checks what a hit does: charge moves between shooter and
 * target, the beam takes a colour, and the target's variables say that it is being hit. A test
 * loads its targets, starts those that should run, holds the trigger with Shoot(true), turns the
 * aim with LookAt and then steps frames, because a new aim takes effect as frames run. Results are
 * read back from the actors' variables. Several tests stop the beam or remove a target in the
 * middle of a hit, to see that the flow ends there.
 */
#include "engine/audio/AudioSource.h"
#include "game/combat/laser/hits/LaserDamageAwareNotifier.h"
#include "game/tests/combat/laser/GunTest.h"
#include "vorlund-core/actors/objects/TagContainer.h"

namespace QZ::Game {

namespace {

class LaserHitsTest : public GunTest {
protected:
    // Reads the flag from the target's own variables, so it shows what the target has been told.
    static bool IsHit(const Ref<IActor>& actor) {
        return Variable<bool>(actor, "IsBeingDamaged")->Value();
    }
    // Needs a live beam with at least one AudioSource, since back() on an empty list is undefined.
    bool Hums() const { return Beam()->GetComponents<AudioSource>().back()->IsPlaying(); }
};

TEST_F(LaserHitsTest, TagsDecideTheFlowOfChargeAndTheLook) {
    // The gain is seen from the shooter's side, so a negative one means that it gives charge away.
    // "Critical" doubles a flow but makes none by itself, and "Restore" with "Leach" cancels out
    // to zero.
    const struct {
        const char* tags;
        float gainPerSecond;
        const char* color;
    } cases[] = {{R"("Leach")", Rate, "#35e0ff"},
                 {R"("Restore")", -Rate, "#ffc24b"},
                 {R"("Leach", "Critical")", 2 * Rate, "#e0faff"},
                 {R"("Restore", "Critical")", -2 * Rate, "#fff4d8"},
                 {R"("Restore", "Leach")", 0, "#35e0ff"},
                 {R"("Critical")", 0, "#35e0ff"}};
    std::string targets;
    // T0 stands at x = 0 and T5 at x = 7.5, so the aim at x = -9 below is clear of them all.
    for (int i = 0; i < std::ssize(cases); ++i)
        targets += Target(fmt::format("T{}", i), cases[i].tags, i * 1.5f);
    Load(targets);
    Shoot(true);
    for (int i = 0; i < std::ssize(cases); ++i) {
        SCOPED_TRACE(cases[i].tags);
        const Ref<Actor> target = Start(fmt::format("T{}", i));
        Step(2);
        // Looking away first ends the hit on the previous target, so this case begins with a fresh
        // one.
        LookAt({-9, 0, 10});
        Step(3);
        LookAt(target->GetTransform()->Position());
        Step(3);
        // Measured after three frames on the target, which keeps the start of the hit out of the
        // sum.
        const float own = Charge(shooter), theirs = Charge(target);
        Step(15);
        // Fifteen steps are a quarter of a second, so "Leach" with "Critical" gains 2 * Rate / 4.
        EXPECT_NEAR(Charge(shooter) - own, cases[i].gainPerSecond / 4, 0.001f);
        EXPECT_NEAR(Charge(shooter) + Charge(target), own + theirs, 0.001f);
        const Color end = Beam()->GetComponent<LineRenderer>()->ColorGradient().Evaluate(1);
        EXPECT_EQ(fmt::format("#{:02x}{:02x}{:02x}", std::lround(end.r * 255),
                              std::lround(end.g * 255), std::lround(end.b * 255)),
                  cases[i].color);
    }
}

TEST_F(LaserHitsTest, TheFlowEndsAtTheShootersLimitsAndWhereTheTargetRefuses) {
    Load(Target("Foe", R"("Leach")") + Target("Lamp", R"("Restore")", 2),
         R"("#transfer": {"_sourceMaximumPoolCVK": "@keys/ShockChargeMax"})");
    const Ref<Actor> foe = Start("Foe"), lamp = Start("Lamp");
    const Var<float> pool = Variable<float>(foe, "ShockCharge");
    // Puts the foe's pool back to 45 whenever it falls lower. The listener is kept in a variable
    // so that the same one can be removed later.
    const Listener<float> floor = [&](float value) { pool->SetValue(std::max(value, 45.0f)); };
    pool->onVariableValueChanged().Add(floor);
    Shoot(true);
    RunFor(0.5f);
    // The foe has 50 and gives 5 before it refuses, which takes the shooter from 40 to 45 and no
    // further.
    EXPECT_NEAR(Charge(shooter), 45, 0.001f);

    pool->onVariableValueChanged().Remove(floor);
    RunFor(2);
    // The two hold 90 together: the shooter stops at its upper limit of 60 and the foe keeps 30.
    EXPECT_NEAR(Charge(shooter), 60, 0.001f);
    EXPECT_NEAR(Charge(foe), 30, 0.001f);

    LookAt({2, 0, 10});
    RunFor(3);
    // Now 60 + 50 = 110 is shared out: the shooter gives until it is down to 10, which leaves the
    // lamp 100.
    EXPECT_NEAR(Charge(shooter), 10, 0.001f);
    EXPECT_NEAR(Charge(lamp), 100, 0.001f);
}

TEST_F(LaserHitsTest, ATargetKnowsOfTheHitForAsLongAsItLasts) {
    Load(Target("Idle", R"("Leach")") + Target("Foe", R"("Leach")", 1.1f) +
         Target("Lamp", R"("Restore")", -2));
    const Ref<Actor> idle = Find<Actor>("Idle"), foe = Start("Foe"), lamp = Start("Lamp");
    // Initialized but not begun, so it has variables to be told through without running.
    idle->InitializeIfNot();
    Shoot(true);
    Step(5);
    EXPECT_TRUE(IsHit(idle) && Hums());
    EXPECT_EQ(Charge(idle), 50) << "an actor that does not run is told, but not drained";
    EXPECT_LT(
        Distance(Variable<Vector3>(idle, "DamageWorldHitPoint")->Value(), Vector3(0, 0, 9.5f)),
        0.01f);
    EXPECT_EQ(Variable<Ref<Actor>>(idle, "DamageHitActor")->Value(), Beam());

    LookAt({1.1f, 0, 10});
    Step(3);
    EXPECT_FALSE(IsHit(idle) || Variable<Ref<Actor>>(idle, "DamageHitActor")->Value());
    EXPECT_TRUE(IsHit(foe));
    Shoot(false);
    // No frame is stepped after the release, so the flag and the sound have to end within that
    // call.
    EXPECT_FALSE(IsHit(foe) || Hums());

    LookAt({-2, 0, 10});
    Shoot(true);
    Step(5);
    EXPECT_GT(Charge(lamp), 50);
    EXPECT_FALSE(IsHit(lamp)) << "restoring is set to tell nothing";
}

TEST_F(LaserHitsTest, ABeamStoppedAsItLeavesOneTargetNeverTakesUpTheNext) {
    Load(Target("Foe", R"("Leach")") + Target("Other", R"("Leach")", 1));
    const Ref<Actor> foe = Start("Foe"), other = Start("Other");
    Shoot(true);
    Step(5);
    ASSERT_TRUE(IsHit(foe));
    // Runs inside the notice that the foe's hit has ended, so the beam is stopped while it is
    // still changing targets.
    const Listener<bool> ceaseFire = [&](bool hit) {
        if (!hit) Shoot(false);
    };
    Variable<bool>(foe, "IsBeingDamaged")->onVariableValueChanged().Add(ceaseFire);
    LookAt({1, 0, 10});
    RunFor(1);
    EXPECT_FALSE(Beam());
    EXPECT_EQ(Charge(other), 50);
    EXPECT_FALSE(IsHit(other));
}

TEST_F(LaserHitsTest, ABeamStoppedDuringItsCastStillPublishesWhatThatCastHit) {
    Load(Target("Foe", R"("Leach")") + Target("Other", R"("Leach")", 1));
    const Ref<Actor> foe = Start("Foe");
    Start("Other");
    Shoot(true);
    Step(5);
    // Held here because Beam() gives nothing once the beam has stopped, while its variables are
    // still read at the end.
    const Ref<LaserBehaviour> beam = Beam();
    ASSERT_TRUE(beam && IsHit(foe));
    const Listener<bool> ceaseFire = [&](bool hit) {
        if (!hit) Shoot(false);
    };
    Variable<bool>(foe, "IsBeingDamaged")->onVariableValueChanged().Add(ceaseFire);
    LookAt({1, 0, 10});
    RunFor(1);
    ASSERT_FALSE(Beam());
    EXPECT_EQ(Variable<RaycastHit>(beam, "BeamHit")->Value().collider, Find<Collider>("Other"));
}

TEST_F(LaserHitsTest, AStartOnSomethingWithoutTagsTellsTheTargetBeforeThatItsHitHasEnded) {
    Load(Target("Foe", R"("Leach")") + R"(, {"name": "Bare"})");
    const Ref<Actor> foe = Start("Foe");
    Shoot(true);
    Step(5);
    ASSERT_TRUE(IsHit(foe));
    // Calls the notifier directly, without a cast, with a transform whose object carries no tags.
    Beam()->GetComponent<LaserDamageAwareNotifier>()->Invoke(
        Content<TransformActionKey>("@keys/StartHit"), Find<Transform>("Bare"));
    EXPECT_FALSE(IsHit(foe) || Variable<Ref<Actor>>(foe, "DamageHitActor")->Value());
}

TEST_F(LaserHitsTest, ATargetThatLosesItsTagsOrIsDestroyedIsReleased) {
    Load(Target("Foe", R"("Leach")") + Target("Other", R"("Leach")", 2));
    const Ref<Actor> foe = Start("Foe"), other = Start("Other");
    Shoot(true);
    Step(5);
    Destroy(foe->GetComponent<TagContainer>());
    Step(2);
    // Read two frames after the tags went, so the exact comparison below covers frames in which
    // nothing may flow.
    const float left = Charge(foe);
    Step(5);
    EXPECT_EQ(Charge(foe), left);
    EXPECT_FALSE(IsHit(foe));

    LookAt({2, 0, 10});
    Step(5);
    ASSERT_TRUE(IsHit(other));
    Destroy(other->GetGameObject());
    Step(2);
    const float gained = Charge(shooter);
    Step(5);
    EXPECT_EQ(Charge(shooter), gained);
}

}  // namespace

}  // namespace QZ::Game
