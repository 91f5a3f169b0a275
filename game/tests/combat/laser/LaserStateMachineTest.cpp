/*
 * Takes a laser built as a state machine through starting, emitting, stopping and back, driven by
 * the trigger and by boolean variables. The first test adds the machine as a further gun mode,
 * joins its blackboard with the gun's and then sets "Hitting" and "Stopped" through the gun, as no
 * cast does so here. It reads the result from the line renderer, the particles and the states
 * themselves. The second test checks that a machine which is its own state can be initialized.
 */
#include "game/combat/laser/machine/LaserEmitStates.h"
#include "game/combat/laser/machine/LaserStateMachine.h"
#include "game/tests/combat/laser/GunTest.h"

namespace QZ::Game {

namespace {

using LaserStateMachineTest = GunTest;

/// Gives the gun a mode whose laser ends at (0, 0, 8).
constexpr const char* MachineMode = R"(,
    "#self:LaserGunActor": {"_gunModes": {"@test/Machine": "#Machine"}},

    "#Muzzle": {"children": [
        {"name": "Sparks", "components": [{"type": "ParticleSystem", "loop": true, "rate": 60, "lifetime": 0.3}]},
        {"name": "Machine", "components": [
            {"type": "NormalLaserStateMachine", "_shouldLaserStartCVK": "@keys/CanShoot", "_laserStoppedCVK": "@test/Stopped",
             "_actorStateMachine": {"InitialState": "#initial"},
             "_stateInfo": {"InitialState": "#initial", "InActiveState": "#inactive", "StartingState": "#starting",
                            "EmittingState": "#emitting", "StoppingState": "#stopping", "StoppedState": "#stopped"}},
            {"type": "MonoStateComponent", "id": "initial"}, {"type": "MonoStateComponent", "id": "inactive"},
            {"type": "MonoStateComponent", "id": "starting"}, {"type": "LaserEmitStoppedState", "id": "stopped"},
            {"type": "LaserEmittingState", "id": "emitting", "_segmentCount": 4, "_verticalMoveCurve": [[0, 1]],
             "_isHittingSurfaceCVK": "@test/Hitting", "_lineRendererCVK": "@test/Line", "_positionsCVK": "@test/Points",
             "_emittingParticleCVK": "@test/Flare", "_hittingParticleCVK": "@test/Sparks",
             "_laserHitPointCVK": "@test/End", "_laserHitNormalCVK": "@test/Normal"},
            {"type": "LaserEmitStoppingState", "id": "stopping", "_emittingParticleCVK": "@test/Flare", "_hittingParticleCVK": "@test/Sparks"},
            {"type": "LineRenderer", "enabled": false},
            {"type": "ParticleSystem", "loop": true, "rate": 60, "lifetime": 0.1},
            {"type": "VariableBlackboard", "_dictionary": {"@test/Stopped": false, "@test/Hitting": false, "@test/Line": "#self",
                "@test/Points": [], "@test/Flare": "#self", "@test/Sparks": "#Sparks", "@test/End": [0, 0, 8], "@test/Normal": [0, 0, -1]}}]}]})";

TEST_F(LaserStateMachineTest, TheFlagsTakeAGunsLaserRoundItsPhases) {
    // The keys have to exist before Load, because the objects in MachineMode refer to them by
    // name.
    AddKeys("GenericKey", R"("Machine")");
    AddKeys("boolCVK", R"("Stopped", "Hitting")");
    AddKeys("LineRendererCVK", R"("Line")");
    AddKeys("ListVector3CVK", R"("Points")");
    AddKeys("ParticleSystemCVK", R"("Flare", "Sparks")");
    AddKeys("Vector3CVK", R"("End", "Normal")");
    Load("", "", MachineMode);
    const auto emitting = gun->GetComponentInChildren<LaserEmittingState>();
    const auto stopping = emitting->GetComponent<LaserEmitStoppingState>();
    const auto line = emitting->GetComponent<LineRenderer>();
    // Looked up by path because it is a sibling of the machine's object, not one of its children.
    const auto sparks = Find<ParticleSystem>("Shooter/Hand/Gun/Muzzle/Sparks");
    // Joins the two blackboards before the mode is chosen, so that "Hitting" and "Stopped" can be
    // set through the gun below.
    emitting->GetComponent<IVariableBlackboard>()->OverrideBlackboard(gun->GetVariableBlackboard());
    SetMode("@test/Machine");

    Shoot(true);
    RunFor(0.5f);
    ASSERT_TRUE(emitting->IsRunning() && line->Enabled());
    // Four segments need five points.
    ASSERT_EQ(line->PositionCount(), 5);
    // The first point after the start lies a quarter of the way to z = 8, so z = 2, and the
    // constant move curve lifts it by 1.
    EXPECT_LT(Distance(line->Positions()[1], Vector3(0, 1, 2)), 0.01f);
    // The sparks sit 0.01 off the surface along its normal (0, 0, -1): 8 - 0.01 = 7.99. They are
    // placed there even while nothing is hit, but do not play yet.
    EXPECT_LT(Distance(sparks->GetTransform()->Position(), Vector3(0, 0, 7.99f)), 0.001f);
    EXPECT_FALSE(sparks->IsPlaying());
    Variable<bool>(gun, "Hitting")->SetValue(true);
    RunFor(0.2f);
    EXPECT_TRUE(sparks->IsPlaying());

    Shoot(false);
    ASSERT_TRUE(RunUntil([&] { return stopping->IsRunning(); }));
    // The line goes dark as soon as the phase is entered, while the phase itself still needs time
    // to finish.
    EXPECT_FALSE(line->Enabled() || stopping->IsFinished());
    // Pulling the trigger again must not cut the stopping phase short. One second is also longer
    // than the particles' lifetimes of 0.3 and 0.1.
    Shoot(true);
    RunFor(1);
    EXPECT_TRUE(stopping->IsFinished() && stopping->IsRunning()) << "only the flag ends this phase";
    Variable<bool>(gun, "Stopped")->SetValue(true);
    // The trigger is still held, so the machine comes round to emitting without another pull.
    EXPECT_TRUE(RunUntil([&] { return emitting->IsRunning(); }));
}

// "#loop" names the machine as both its initial and its emitting state. Initializing its states
// therefore leads back to itself, which would never end if a machine already being initialized did
// not stop there.
TEST_F(LaserStateMachineTest, ALaserMachineThatHoldsItselfInitializesOnce) {
    LoadObject(R"({"name": "Loop", "components": [{"type": "NormalLaserStateMachine", "id": "loop",
        "_stateInfo": {"InitialState": "#loop", "EmittingState": "#loop"}}]})");
    const auto machine = Find<LaserStateMachine>("Loop");
    machine->Initialize({});
    EXPECT_TRUE(machine->IsInitialized());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace

}  // namespace QZ::Game
