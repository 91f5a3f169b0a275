/*
 * Fires the laser gun and checks the drawn line, the effect on targets and the return of beams to
 * their pool. GunTest supplies the shooter, and the tests switch its shooting on and off with few
 * or no frames in between, since stopping a beam early is the delicate case. The long test mixes
 * such timings over many shots and then checks that charge, pool and listeners add up.
 */
#include "game/tests/combat/laser/GunTest.h"
#include "vorlund-core/actors/FrameEvents.h"
#include "vorlund-core/foundation/time/StaticUpdater.h"
#include "vorlund-core/pooling/PointerModelGameObjectPool.h"

namespace QZ::Game {

namespace {

using LaserBeamTest = GunTest;

TEST_F(LaserBeamTest, TheLineWandersBetweenTheMuzzleAndWhatItHits) {
    Load(Target("Crate", ""));
    Shoot(true);
    Step(3);
    const auto line = Beam()->GetComponent<LineRenderer>();
    EXPECT_LT(Distance(line->Positions().front(), Vector3(0)), 0.01f);
    EXPECT_LT(Distance(line->Positions().back(), Vector3(0, 0, 9.5f)), 0.01f);
    // The target's near face is at 10 - 0.5 = 9.5 m, and the texture repeats once every 2 m, which
    // makes 4.75.
    EXPECT_NEAR(line->SharedMaterial()->GetTextureScale(Material::MainTexture).x, 9.5f * 0.5f,
                0.01f);
    for (int round = 0; round < 4; ++round) {
        // Point 12 is the middle of the line, where it strays sideways by up to 0.4 m while its z
        // stays at 4.75.
        const Vector3 before = line->Positions()[12];
        RunFor(2.1f);
        const Vector3 middle = line->Positions()[12];
        EXPECT_NE(middle, before);
        EXPECT_NEAR(middle.z, 9.5f / 2, 0.01f);
        EXPECT_LE(std::max(std::abs(middle.x), std::abs(middle.y)), 0.4f);
    }

    LookAt({10, 0, 0});
    Step(3);
    // Nothing is hit in this direction, so the beam ends at its range of 24 m. The second point
    // already lies at the end, so the line does not wander.
    EXPECT_LT(Distance(line->Positions().back(), Vector3(24, 0, 0)), 0.05f);
    EXPECT_EQ(line->Positions()[1], line->Positions().back());
}

TEST_F(LaserBeamTest, ABeamThatIsStoppedWhileBeginningGoesBackToItsPool) {
    Load(Target("Foe", R"("Leach")"));
    const Ref<Actor> foe = Start("Foe");
    Shoot(true);
    const Ref<LaserBehaviour> beam = Beam();
    // No frame passes between the two calls, so the beam is stopped before it can take any charge.
    Shoot(false);
    ASSERT_TRUE(RunUntil([&] { return !Beam(); }));
    EXPECT_EQ(Charge(foe), 50);

    Shoot(true);
    RunFor(0.5f);
    // The second shot gets the very same beam, so the early stop left it fit for use.
    EXPECT_EQ(Beam(), beam);
    EXPECT_LT(Charge(foe), 50);
}

TEST_F(LaserBeamTest, StoppingALauncherWhoseBeamWasDestroyedUnderItFailsOnTheBeam) {
    Load(Target("Foe", R"("Leach")"));
    Shoot(true);
    Step(5);
    ASSERT_TRUE(Beam());
    Destroy(Beam()->GetGameObject());
    Step(2);
    // The variable calls its listeners within SetValue, so the error comes straight out of Shoot.
    EXPECT_THROW(Shoot(false), NullReferenceError);
}

TEST_F(LaserBeamTest, ALongFightLeavesEveryBeamInItsPoolAndNoListenerBehind) {
    Load(Target("Foe", R"("Leach")") + Target("Lamp", R"("Restore")", 2));
    const Ref<Actor> foe = Start("Foe"), lamp = Start("Lamp");
    const auto listeners = [&] {
        return std::array{
            StaticUpdater::onUpdate().Count(),
            Variable<bool>(gun, "CanShoot")->onVariableValueChanged().Count(),
            Variable<Ref<GenericKey>>(gun, "FiringMode")->onVariableValueChanged().Count(),
            shooter.As<IUpdateBehaviour>()->onUpdate().Count()};
    };
    Step(2);
    const auto before = listeners();
    OrderedSet<Ref<LaserBehaviour>> beams;
    for (int shot = 0; shot < 300; ++shot) {
        // The aim goes in turn to the foe at x = 0, the lamp at x = 2 and past both at x = 4.
        LookAt({shot % 3 * 2, 0, 10});
        Shoot(true);
        for (const auto& beam : gun->GetComponentsInChildren<LaserBehaviour>()) beams.Add(beam);
        // Shots last from 0 to 6 frames, so some are stopped while the beam is still beginning.
        Step(shot % 7);
        // In every tenth shot the shooter stops first, so the flag turns false while it is not
        // running.
        if (shot % 10 == 0) shooter->Stop();
        Shoot(false);
        Step(3);
        if (shot % 10 == 0) shooter->Begin();
        Step(3);
    }
    RunFor(1);

    const auto pools = FindComponent<PointerModelGameObjectPool>()->Pools();
    EXPECT_EQ(pools.At(Content<GameObject>("@test/Beam")).As<GameObjectPool>()->ActiveCount(), 0);
    EXPECT_LT(beams.size(), 8u);
    for (const Ref<LaserBehaviour>& beam : beams) {
        EXPECT_FALSE(beam->IsActiveAndEnabled() || beam->IsRunning());
        // One listener is left on each beam however often it was fired, so reuse adds none.
        EXPECT_EQ(beam->onActorStopped().Count(), 1);
    }
    EXPECT_EQ(listeners(), before);
    EXPECT_LT(Charge(foe), 0);
    // Charge is only moved about, so the sum stays at 40 + 50 + 50 = 140.
    EXPECT_NEAR(Charge(shooter) + Charge(foe) + Charge(lamp), 140, 0.01f);
}

}  // namespace

}  // namespace QZ::Game
