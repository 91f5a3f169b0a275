/*
 * Checks who is told about trigger and solid contacts, in which order, and how each contact ends.
 * A listener component writes every callback to the info log, so a test loads objects, steps the
 * world and compares the lines taken from the log. Each take must return only what is new, which
 * is how a repeated or late callback would show up. Listeners can also change the world from
 * inside an enter callback.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListeners.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

using testing::ElementsAre;

struct Ear : Component, ITriggerListener, ICollisionListener {
    void WhenTriggerEntered(const Ref<Collider>& other) override {
        // Raised before the line is written, so a reaction that changes the contact runs first and
        // this listener's own line still follows.
        onEnter.Raise();
        Note("+", other);
    }
    void WhenTriggerExited(const Ref<Collider>& other) override { Note("-", other); }
    void WhenCollisionEntered(const Collision& collision) override {
        // Copied, so that a test can read the contact after the callback has returned.
        last = collision;
        Note(" hits ", collision.collider);
    }
    void WhenCollisionExited(const Collision& collision) override {
        Note(" leaves ", collision.collider);
    }
    void Note(const char* what, const Ref<Collider>& other) {
        Log::Info(Name() + what + other->Name());
    }

    Event<> onEnter;
    Collision last;
};

class ContactTest : public WorldTest {
protected:
    // The type must be registered before any JSON that names it is loaded.
    ContactTest() { types.Add<Ear>(); }

    /// A visitor whose collider is already in a trigger.
    void LoadVisit() {
        // The collider sits on the child and the body on the parent, so one contact is told to
        // three: the zone, the hand and the visitor that owns the body.
        LoadObjects(R"([
          {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "Ear"}]},
          {"name": "Visitor", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "Ear"}],
           "children": [{"name": "Hand", "components": [{"type": "CapsuleCollider"}, {"type": "Ear"}]}]}
        ])");
    }
};

TEST_F(ContactTest, ATriggerContactExitsWhenTheTwoPartAndEndsInSilenceWhenEitherGoes) {
    // Each ending comes with whether exits are told. Moving apart or ceasing to be a trigger tells
    // them; disabling, deactivating or destroying a side does not.
    const std::pair<Listener<>, bool> endings[] = {
        // The bounds still overlap here, but the shapes do not.
        {[&] {
             // The zone's corner at (0.5, 0.5) is 0.57 from the capsule's axis at (0.9, 0.9),
             // beyond its radius of 0.5, while the bounds begin at 0.4 and so still overlap.
             Find<Rigidbody>("Visitor")->MovePosition({0.9f, 0, 0.9f});
         },
         true},
        {[&] {
             Find("Zone")->GetTransform()->SetPosition({0, 5, 0});
         },
         true},
        {[&] { Find<Collider>("Zone")->SetIsTrigger(false); }, true},
        {[&] { Find<Collider>("Zone")->SetEnabled(false); }, false},
        {[&] { Find("Visitor")->SetActive(false); }, false},
        {[&] { Find("Visitor/Hand")->SetActive(false); }, false},
        {[&] { Destroy(Find("Visitor")); }, false},
        {[&] { DestroyImmediate(Find<Collider>("Zone")); }, false},
    };
    for (const auto& [end, exits] : endings) {
        // A new world for each ending, as some of them destroy the objects.
        RestartWorld();
        LoadVisit();
        Step(5);
        // Five steps of overlap give one enter for each listener, not one per step.
        EXPECT_THAT(TakeInfos(), ElementsAre("Zone+Hand", "Hand+Zone", "Visitor+Zone"));
        end();
        Step(5);
        if (exits) {
            EXPECT_THAT(TakeInfos(), ElementsAre("Zone-Hand", "Hand-Zone", "Visitor-Zone"));
        } else {
            EXPECT_THAT(TakeInfos(), testing::IsEmpty());
        }
    }
}

TEST_F(ContactTest, AnExitThatAListenerCausesWaitsUntilAllHaveHeardTheEnter) {
    LoadVisit();
    // The zone turns solid while the second of three listeners is being told. The visitor must
    // still hear the enter, or it would get an exit for a contact it never knew.
    Find<Ear>("Visitor/Hand")->onEnter.Add([&] { Find<Collider>("Zone")->SetIsTrigger(false); });
    Step(5);
    EXPECT_THAT(TakeInfos(), ElementsAre("Zone+Hand", "Hand+Zone", "Visitor+Zone", "Zone-Hand",
                                         "Hand-Zone", "Visitor-Zone"));
}

TEST_F(ContactTest, ATriggerContactSwitchedOffWhileItsEnterIsToldIsToldNoFurther) {
    LoadVisit();
    // The hand's own line still appears since its callback is already running, but the visitor's
    // is dropped and no exit follows.
    Find<Ear>("Visitor/Hand")->onEnter.Add([&] { Find("Visitor")->SetActive(false); });
    Step(5);
    EXPECT_THAT(TakeInfos(), ElementsAre("Zone+Hand", "Hand+Zone"));
}

TEST_F(ContactTest, ASolidContactExitsAlsoWhenOneSideIsSwitchedOff) {
    // The crate rests at y 1, half a metre of ground plus half of crate, so from 1.01 it lands
    // within the five steps.
    LoadObjects(R"([
      {"name": "Ground", "components": [{"type": "BoxCollider", "size": [50, 1, 50]}, {"type": "Ear"}]},
      {"name": "Crate", "position": [3, 1.01, 0], "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]}])");
    Step(5);
    EXPECT_THAT(TakeInfos(), ElementsAre("Ground hits Crate"));
    Find("Crate")->SetActive(false);
    // Taken without a step: the exit is told during SetActive itself, unlike a trigger contact,
    // which ends in silence.
    EXPECT_THAT(TakeInfos(), ElementsAre("Ground leaves Crate"));
}

TEST_F(ContactTest, ALandingIsOneCollisionUntilTheBodyJumps) {
    LoadObjects(R"([
      {"name": "Ground", "components": [{"type": "BoxCollider", "size": [50, 1, 50]}]},
      {"name": "Crate", "position": [3, 2, 0],
       "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}, {"type": "Ear"}]}])");
    RunFor(2);
    EXPECT_THAT(TakeInfos(), ElementsAre("Crate hits Ground"));
    const Collision& landing = Find<Ear>("Crate")->last;
    // A fall of 1 m gives sqrt(2 * 9.81 * 1) = 4.43 m/s. The sign is positive though the crate
    // moves down: it is the ground's velocity as seen from the crate.
    EXPECT_NEAR(landing.relativeVelocity.y, 4.4, 0.3);
    EXPECT_NEAR(Distance(landing.contact.normal, Axis::Up), 0, 0.01);

    Find<Rigidbody>("Crate")->SetVelocity({0, 5, 0});
    Step(2);
    EXPECT_THAT(TakeInfos(), ElementsAre("Crate leaves Ground"));
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
