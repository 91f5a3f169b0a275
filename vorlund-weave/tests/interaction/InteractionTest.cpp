/*
 * Plays projectiles and triggers against a small physical scene and checks what they report. Load
 * builds the Dart prefab from the mechanics a test passes in, then the scene; Send and Fire invoke
 * action keys on its objects. Senders write who, how and whom to a shared blackboard and raise one
 * signal, whose listener adds a line to heard. Expected positions follow from speed and the time
 * run.
 */
#include "engine/physics/Rigidbody.h"
#include "vorlund-core/blackboards/GraphBlackboard.h"
#include "vorlund-weave/interaction/InteractionSenders.h"
#include "vorlund-weave/interaction/Projectile.h"
#include "vorlund-weave/interaction/ProjectileLauncher.h"
#include "vorlund-weave/tests/support/WeaveTest.h"

namespace QZ::Vorlund::Weave {

namespace {

using Texts = std::vector<std::string>;

/// A launcher that faces x, with two crates and a wall in its line, and a trap far from all that.
class InteractionTest : public WeaveTest {
protected:
    /// `fields` are further ones of the projectile, each followed by a comma.
    void Load(const std::string& mechanics, const std::string& fields = {}) {
        // Assets come before the scene, which refers to them by "@test/" names. The mechanics text
        // lands at the end of the Dart's components, so it must not end in a comma.
        AddContent("test/assets.json",
                   R"([
            {"type": "GameObjectCVK", "each": ["Who", "Whom", "Ammo", "With"]}, {"type": "GenericKeyCVK", "name": "How"},
            {"type": "GenericKey", "each": ["Hit", "Burn"]}, {"type": "ActionKey", "each": ["Fire", "Prepare", "Arm", "Disarm"]},
            {"type": "floatCVK", "name": "Boost"}, {"type": "BlackboardKey", "name": "Shared"},
            {"type": "EventSignalContainer", "name": "Touched"},
            {"name": "Dart", "components": [
                {"type": "Projectile", )" +
                       fields +
                       R"( "_triggerDetector": "#self", "_interactorProjectileCVK": "@test/With",
                 "_allowedTagList": ["Crate"], "_preconfiguredValues": [{"key": "Pierce", "value": 2}]},
                {"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.1, "isTrigger": true},
                {"type": "TriggerDetector"}, {"type": "GameObjectPoolMemberBehaviour"},
                {"type": "ProjectileReturnPoolAfterFinalize", "_projectile": "#self", "_memberBehaviour": "#self"}, )" +
                       mechanics + "]}]");
        // Turning the launcher 90 degrees about y points its forward axis along x, towards the
        // wall at 2 and the crates at 4 and 6. Only the crates carry the tag that Dart and Trap
        // allow.
        LoadObjects(R"([
            {"name": "Services", "components": [
                {"type": "SceneContext", "installers": ["#Launcher", "#Trap"]}, {"type": "GlobalBlackboardContainerInstaller"},
                {"type": "PMDefaultHandledGameObjectPool"}, {"type": "GameObjectPoolInstaller", "_poolModel": "#self"},
                {"type": "VariableBlackboard", "_dictionary": {"@test/Who": null, "@test/Whom": null, "@test/How": null, "@test/Ammo": "@test/Dart"}},
                {"type": "GlobalVariableBlackboard", "_context": "#self", "_blackboardKey": "@test/Shared", "_variableBlackboard": "#self", "_addToPersistent": true}]},
            {"name": "Launcher", "rotation": [0, 90, 0], "components": [
                {"type": "GraphBlackboard", "variables": {"Boost": {"type": "float", "value": 2}, "With": {"type": "GameObject"}}},
                {"type": "ProjectileLauncher", "_launchPoint": "#self", "_launchActionKey": "@test/Fire", "_launchedPrefabCVK": "@test/Ammo",
                 "_defaultInteractionKey": "@test/Hit", "_interactionEvent": "@test/Touched", "_interactionBBKey": "@test/Shared",
                 "_interactionKeyCVK": "@test/How", "_interactorCVK": "@test/Who", "_interacteeCVK": "@test/Whom"}]},
            {"name": "Trap", "position": [0, 0, 20], "components": [
                {"type": "SphereCollider", "isTrigger": true}, {"type": "TriggerDetector"},
                {"type": "InteractionTriggerEventSender", "_triggerDetector": "#self", "_allowedTagList": ["Crate"], "_interactorGameObject": "#self",
                 "_interactionKey": "@test/Burn", "_interactionEvent": "@test/Touched", "_blackboardKey": "@test/Shared",
                 "_interactionVarKey": "@test/How", "_interactorVarKey": "@test/Who", "_interacteeVarKey": "@test/Whom"},
                {"type": "SimpleInteractableBehaviour", "_interactionTrigger": "#self", "_initializeActionKey": "@test/Prepare",
                 "_beginActionKey": "@test/Arm", "_stopActionKey": "@test/Disarm"}]},
            {"name": "Wall", "position": [2, 0, 0], "components": [{"type": "BoxCollider"}]},
            {"name": "First", "tag": "Crate", "position": [4, 0, 0], "components": [{"type": "BoxCollider"}]},
            {"name": "Second", "tag": "Crate", "position": [6, 0, 0], "components": [{"type": "BoxCollider"}]}])");
        const auto shared = Find<IVariableBlackboard>("Services");
        Content<EventSignalContainer<>>("@test/Touched")
            ->Register({shared, [this, shared] {
                            // Reads the blackboard while the signal is being raised, so a sender
                            // has to write all three variables first; they start out null. A line
                            // gives interactor, key and interactee, as in "Launcher Hit First".
                            heard.push_back(
                                shared->Get<Ref<GameObject>>("Who")->Value()->Name() + " " +
                                shared->Get<Ref<GenericKey>>("How")->Value()->ID() + " " +
                                shared->Get<Ref<GameObject>>("Whom")->Value()->Name());
                        }});
        Step();
    }
    void Send(const std::string& name, const std::string& key) {
        Find<IActionKeyInvokable<>>(name)->Invoke(Content<ActionKey<>>("@test/" + key));
    }
    Ref<Projectile> Fire() {
        Send("Launcher", "Fire");
        return FindComponent<Projectile>();
    }

    // Pierce starts at 2 and loses 1 at a touch. After the first it is 1, which is not below 1, so
    // the dart flies on; after the second it is 0 and the flight ends.
    static constexpr const char* Piercing = R"(
        {"type": "ProjectileSimpleForwardMovement", "_projectile": "#self", "_rigidbody": "#self", "_baseSpeed": 5, "_launcherSpeedModifier": "@test/Boost"},
        {"type": "ProjectileOnInteractReduceValue", "_projectile": "#self", "_valueName": "Pierce", "_reducedAmount": 1},
        {"type": "ProjectileFinalizeAtValueBelow", "_projectile": "#self", "_valueName": "Pierce", "_comparisonValue": 1})";
    Texts heard;
};

TEST_F(InteractionTest, AProjectileReportsWhatItMayTouchUntilItsValueIsSpent) {
    Load(Piercing, R"("_restoreValuesAtLaunch": true,)");
    for (int flight = 0; flight < 2; ++flight) {
        const Ref<Projectile> dart = Fire();
        // At 5 times the launcher's Boost of 2, the dart makes 10 units a second: after 0.45 s it
        // is near x = 4.5, past the face of First but short of Second, and 0.2 s later near 6.5.
        RunFor(0.45f);
        EXPECT_EQ(dart->GetValue("Pierce"), 1);
        EXPECT_EQ(Find<IVariableBlackboard>("Launcher")->Get<Ref<GameObject>>("With")->Value(),
                  dart->GetGameObject());
        RunFor(0.2f);
        EXPECT_FALSE(dart->IsActiveAndEnabled());
        // A finished dart goes back to the pool, and listeners left on it would be called again in
        // the next flight.
        EXPECT_EQ(dart->onInteract.Count() + dart->onValueChanged.Count(), 0u);
        // Emptying the list here makes the second flight prove on its own that Pierce went back to
        // 2.
        EXPECT_EQ(std::exchange(heard, {}), (Texts{"Launcher Hit First", "Launcher Hit Second"}));
    }
}

TEST_F(InteractionTest, AProjectileKeepsItsOwnKeyAndUnlessToldOtherwiseItsValues) {
    Load(Piercing, R"("_interactionOverrideKey": "@test/Burn",)");
    for (int flight = 0; flight < 2; ++flight) {
        Fire();
        RunFor(1);
    }
    // Without the restore, the second flight starts with Pierce already at 0, so its first touch
    // ends it: three reports, not four. Burn takes the place of the launcher's Hit.
    EXPECT_EQ(heard, (Texts{"Launcher Burn First", "Launcher Burn Second", "Launcher Burn First"}));
}

TEST_F(InteractionTest, TheTimedMechanicsStartOverAtEachLaunch) {
    Load(
        R"({"type": "ProjectileInitialForceMovement", "_projectile": "#self", "_rigidbody": "#self", "_baseForce": 25, "_launcherSpeedModifier": "@test/Boost"},
        {"type": "ProjectileScaleOvertime", "_projectile": "#self", "_minScale": 1, "_maxScale": 3, "_duration": 1, "_scaleCurve": [[0, 0], [1, 1]]},
        {"type": "ProjectileFinalizeAfterDuration", "_projectile": "#self", "_projectileDuration": 1.5})");
    for (int flight = 0; flight < 2; ++flight) {
        const Ref<Projectile> dart = Fire();
        RunFor(0.5f);
        // The same speed in both flights shows that the velocity left from the first is gone
        // before the force acts again.
        EXPECT_NEAR(dart->GetComponent<Rigidbody>()->Velocity().x, 1, 1e-3);
        // Halfway through the duration of 1 s the straight curve gives 1 + 0.5 * (3 - 1) = 2.
        EXPECT_NEAR(dart->GetTransform()->LocalScale().x, 2, 0.1);
        // At 1.4 s the scale is held at its maximum and the lifetime of 1.5 s has not run out; at
        // 1.6 s it has.
        RunFor(0.9f);
        EXPECT_EQ(dart->GetTransform()->LocalScale().x, 3);
        EXPECT_TRUE(dart->IsActiveAndEnabled());
        RunFor(0.2f);
        EXPECT_FALSE(dart->IsActiveAndEnabled());
    }
}

TEST_F(InteractionTest, AMechanicMadeDuringAFlightStartsAtOnceAndHearsOfNoLaterLaunch) {
    // The text closes the Dart's components itself and opens a list of children, which the
    // brackets added by Load then close.
    Load(
        R"({"type": "ProjectileFinalizeAfterDuration", "_projectile": "#self", "_projectileDuration": 1.5}],
        "children": [{"name": "Plume", "active": false, "components": [
            {"type": "ProjectileScaleOvertime", "_projectile": "#Dart", "_minScale": 1, "_maxScale": 3, "_duration": 1,
             "_scaleCurve": [[0, 0], [1, 1]]}]})");
    const Ref<Projectile> dart = Fire();
    const Ref<Transform> plume = dart->GetTransform()->Find("Plume");
    RunFor(0.5f);
    plume->GetGameObject()->SetActive(true);
    RunFor(0.5f);
    // A value of 2 means that the scaling counts from the activation at 0.5 s; counted from the
    // launch it would already be at 3.
    EXPECT_NEAR(plume->LocalScale().x, 2, 0.1);
    RunFor(1);
    ASSERT_FALSE(dart->IsActiveAndEnabled());
    ASSERT_EQ(Fire(), dart);
    RunFor(0.5f);
    EXPECT_EQ(plume->LocalScale().x, 3) << "the second launch does not start it over";
}

TEST_F(InteractionTest,
       AProjectileWhoseLauncherLostItsBlackboardReportsATouchAndWritesNothingBack) {
    Load(Piercing);
    Fire();
    // Takes away the blackboard that holds With in mid-flight. Half a second at 10 units a second
    // brings the dart to x = 5, so First is its only touch.
    Destroy(Find<GraphBlackboard>("Launcher"));
    RunFor(0.5f);
    EXPECT_EQ(heard, (Texts{"Launcher Hit First"}));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(InteractionTest, AScaleWithoutADurationIsAtItsEndAtOnce) {
    Load(
        R"({"type": "ProjectileScaleOvertime", "_projectile": "#self", "_minScale": 1, "_maxScale": 3,
        "_scaleCurve": [[0, 0], [1, 1]]})");
    const Ref<Projectile> dart = Fire();
    Step();
    // The scale goes straight to _maxScale, where a plain time over duration would divide by zero.
    EXPECT_EQ(dart->GetTransform()->LocalScale().x, 3);
}

TEST_F(InteractionTest, AProjectileIgnoresTouchesBeforeItsFirstLaunch) {
    Load(Piercing);
    const Ref<Projectile> dart =
        Instantiate(Content<GameObject>("@test/Dart"))->GetComponent<Projectile>();
    dart.As<IInit>()->Init();
    // Puts the dart right on First, whose tag it allows, so the missing launch is what has to keep
    // it silent.
    dart->GetTransform()->SetPosition({4, 0, 0});
    Step(3);
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(InteractionTest, AProjectileMadeOutsideAPoolIsSetUpThroughItsInitInterface) {
    Load(Piercing);
    const Ref<Projectile> dart =
        Instantiate(Content<GameObject>("@test/Dart"))->GetComponent<Projectile>();
    EXPECT_THROW(dart->GetValue("Pierce"), KeyNotFoundError);
    dart.As<IInit>()->Init();
    EXPECT_EQ(dart->GetValue("Pierce"), 2);
}

TEST_F(InteractionTest, ATriggerSendsOnlyOnceInitializedAndBegun) {
    Load(Piercing);
    // Sends the keys, moves Wall and First into the trap at z = 20 and out again, and returns what
    // was heard. Trap keeps its state between calls, so their order matters.
    const auto visitsAfter = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys) Send("Trap", key);
        for (const float z : {20, 0}) {
            for (const char* name : {"Wall", "First"})
                Find<Transform>(name)->SetPosition({0, 0, z});
            Step(3);
        }
        return std::exchange(heard, {});
    };
    // Arm comes too early here and is lost, but Prepare stays in force for the next call.
    EXPECT_EQ(visitsAfter({"Arm", "Prepare"}), Texts{});
    // Arming twice must not report one visit twice.
    EXPECT_EQ(visitsAfter({"Arm", "Arm"}), Texts{"Trap Burn First"});
    EXPECT_EQ(visitsAfter({"Disarm"}), Texts{});
}

TEST_F(InteractionTest, APlainSenderSendsNothingBeforeItIsInitialized) {
    Load(Piercing);
    const LiteInteractionEventSender sender;
    sender.SendInteraction(Find("Trap"), Find("Wall"));
    EXPECT_EQ(TakeErrors(), Texts{"INTERACTION EVENT SENDER NOT INITIALIZED!"});
    EXPECT_EQ(heard, Texts{});
}

}  // namespace

}  // namespace QZ::Vorlund::Weave
