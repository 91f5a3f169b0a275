/*
 * Pins down what a trigger detector list raises, and in which order, as visitors with two
 * colliders enter, leave, vanish or are filtered out. The fixture subscribes to eight events of
 * the list before beginning it, and the expected strings give their order exactly. A visitor's
 * Front collider sits at x + 1 and its Back at x - 1, while the zone reaches from -2 to 2, so the
 * x given to MoveTo decides which of them are inside.
 */
#include "vorlund-core/sensing/ColliderHandler.h"
#include "vorlund-core/tests/sensing/SensingTest.h"

namespace QZ::Vorlund::Core {

namespace {

// Accepts whatever is tested as long as the component is enabled, so a test opens or shuts the
// list with SetEnabled.
struct SwitchableFilter : TriggerDetectorListFilter {
    bool Evaluate(const Ref<Collider>&, const Ref<Transform>&) override { return Enabled(); }
};

class DetectorListTest : public SensingTest {
protected:
    DetectorListTest() {
        // The type has to be registered before the load, because the zone's JSON names it.
        types.Add<SwitchableFilter>();
        list = Load("Zone", "Zone", R"("components": [{"type": "SwitchableFilter", "id": "filter"}],
            "overrides": {"#self:TriggerDetectorList": {"_extraFilters": ["#filter"]}})")
                   ->GetComponent<TriggerDetectorList>();
        Hear(list->onFirstEnter, "first");
        Hear(list->onLastExit, "last");
        Hear(list->onUniqueEnter, "enter");
        Hear(list->onUniqueExit, "exit");
        Hear(list->onColliderEnterAccepted, "in");
        Hear(list->onColliderExitAccepted, "out");
        Hear(list->onFocusedObjectChanged, "focus");
        Hear(list->onStop, "stop");
        list->InitializeIfNot();
        list->BeginIfNot();
    }

    // Drops the text of the entry, so the caller starts with nothing heard.
    Ref<GameObject> Admit(const std::string& name) {
        const Ref<GameObject> visitor = Load(name, "Visitor");
        MoveTo(visitor, 0);
        return visitor;
    }

    Ref<TriggerDetectorList> list;
};

// At -3 Front lies on the zone's edge at -2 and Back is outside at -4; at 0 both are inside; at 3
// Front has left at 4 while Back touches the edge at 2; at 6 Back is out too. The object enters
// with its first collider and leaves with its last.
TEST_F(DetectorListTest, AnActorWithTwoCollidersIsReportedOnceEachWay) {
    const auto visitor = Load("A", "Visitor");
    EXPECT_EQ(MoveTo(visitor, -3), "focus A, enter A, first, in A Front");
    EXPECT_EQ(MoveTo(visitor, 0), "first, in A Back");
    EXPECT_EQ(list->DetectedObjects(), std::vector{visitor});
    EXPECT_EQ(MoveTo(visitor, 3), "out A Front");
    EXPECT_EQ(MoveTo(visitor, 6), "focus cleared, exit A, last, out A Back");
}

TEST_F(DetectorListTest, HoweverAnActorVanishesItLeavesOnce) {
    // When the whole object goes, its exit follows the exits of both colliders. When the colliders
    // are switched off one after the other, the exit comes with the last of them, before that
    // collider's own "out".
    const std::string whole = "focus cleared, last, out A Front, out A Back, exit A";
    const std::string piecemeal = "out A Front, focus cleared, exit A, last, out A Back";
    const std::pair<Listener<>, std::string> ways[] = {
        {[&] { Destroy(Find("A")); }, whole},
        {[&] { Find("A")->SetActive(false); }, whole},
        {[&] { Find<ColliderHandler>("A/Front")->DisableColliders(); }, piecemeal},
    };
    for (const auto& [vanish, expected] : ways) {
        const auto visitor = Admit("A");
        vanish();
        EXPECT_EQ(Settle(), expected);
        EXPECT_TRUE(list->DetectedObjects().empty() && list->DetectionDictionary().empty());
        // Removes what is left of the visitor, which must not bring a second exit.
        DestroyImmediate(visitor);
        EXPECT_EQ(Settle(), "");
    }
}

TEST_F(DetectorListTest, ANewObjectIsHeldAndFocusedBeforeItsFirstColliderIsFiled) {
    // Added after the fixture's own listeners, so its text follows "enter A".
    list->onUniqueEnter.Add([&](const Ref<GameObject>& object) {
        heard += fmt::format(", held {} filed {}", list->FocusedObject() == object,
                             list->DetectionDictionary().Contains(object));
    });
    EXPECT_EQ(MoveTo(Load("A", "Visitor"), -3),
              "focus A, enter A, held true filed false, first, in A Front");
}

// The exit of a collider goes through the filters as well, so with the filter off the visitor
// stays held at x = 10. Being switched off releases it all the same, though the filter still
// refuses.
TEST_F(DetectorListTest, ALeavingObjectIsTestedAgainAndStaysHeldWhenItFails) {
    const auto visitor = Admit("A");
    Find<SwitchableFilter>("Zone")->SetEnabled(false);
    EXPECT_EQ(MoveTo(visitor, 10), "");
    EXPECT_EQ(list->DetectedObjects(), std::vector{visitor});
    visitor->SetActive(false);
    EXPECT_EQ(Settle(), "focus cleared, last, out A Front, out A Back, exit A");
}

TEST_F(DetectorListTest, ACollidersExitIsReportedThoughItWasNeverFiledAndIsSwitchedOff) {
    // Only the front collider, which has the handler of both, is inside when they go off: as it
    // enters, or in a later frame.
    bool onEnter = true;
    list->onColliderEnterAccepted.Add([&](const Ref<GameObject>& object, const Ref<Collider>&) {
        if (onEnter) Find<ColliderHandler>(object->Name() + "/Front")->DisableColliders();
    });
    // At -2.5 Front is inside at -1.5 and Back outside at -3.5. Back never entered, yet its exit
    // is reported, with a second "exit A" and "last". B gives the same sequence when its colliders
    // go off in a later frame.
    EXPECT_EQ(MoveTo(Load("A", "Visitor"), -2.5f),
              "focus A, enter A, first, in A Front, "
              "focus cleared, exit A, last, out A Front, exit A, last, out A Back");
    onEnter = false;
    EXPECT_EQ(MoveTo(Load("B", "Visitor"), -2.5f), "focus B, enter B, first, in B Front");
    Find<ColliderHandler>("B/Front")->DisableColliders();
    EXPECT_EQ(Settle(), "focus cleared, exit B, last, out B Front, exit B, last, out B Back");
    EXPECT_TRUE(list->DetectedObjects().empty() && list->DetectionDictionary().empty());
}

// Nothing is raised as the zone goes off and on, and the visitor isn't entered anew. It must still
// be held with both colliders, or its departure wouldn't give two "out"s and one exit.
TEST_F(DetectorListTest, ATriggerSwitchedOffAndOnAroundWhatItHoldsLetsGoOfItWhenItLeaves) {
    const auto visitor = Admit("A");
    Find("Zone")->SetActive(false);
    EXPECT_EQ(Settle(), "");
    Find("Zone")->SetActive(true);
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(MoveTo(visitor, 10), "out A Front, focus cleared, exit A, last, out A Back");
}

// B entered before C, so it takes the focus when A leaves. C leaves without a focus event because
// it didn't have the focus.
TEST_F(DetectorListTest, TheFocusPassesToTheOldest) {
    const auto a = Admit("A"), b = Admit("B"), c = Admit("C");
    EXPECT_EQ(MoveTo(a, 10), "out A Front, focus B, exit A, out A Back");
    EXPECT_EQ(MoveTo(c, -10), "out C Front, exit C, out C Back");
    EXPECT_EQ(list->FocusedObject(), b);
}

TEST_F(DetectorListTest, StopsInSilenceAndBeginsAfreshWithoutTheIgnored) {
    const auto a = Admit("A"), b = Admit("B");
    list->StopIfNot();
    EXPECT_EQ(Settle(), "stop");
    EXPECT_FALSE(Find<Collider>("Zone")->Enabled() || list->HasFocusedObject());
    list->BeginIfNot({a});
    // The list is running by now, so this call does nothing and b is not ignored.
    list->BeginIfNot({b});
    EXPECT_EQ(Settle(), "focus B, enter B, first, in B Front, first, in B Back");
}

// The stop falls between the moment the object is held and the moment its collider is filed. The
// rest of that entry must not file the collider in a list that has stopped.
TEST_F(DetectorListTest, AListenerThatStopsTheListLeavesNothingInIt) {
    list->onUniqueEnter.Add(list, &TriggerDetectorList::StopIfNot);
    Admit("A");
    EXPECT_TRUE(list->DetectedObjects().empty() && list->DetectionDictionary().empty());
}

TEST_F(DetectorListTest, TestsTagAndFiltersBeforeItAsksForEvents) {
    Load("Stranger", "Limb", R"("tag": "Stranger")");
    Find<SwitchableFilter>("Zone")->SetEnabled(false);
    Admit("Filtered");
    Find<SwitchableFilter>("Zone")->SetEnabled(true);
    Load("Mute", "Limb");
    EXPECT_EQ(Settle(), "");
    EXPECT_TRUE(list->DetectedObjects().empty());
    // The stranger has no events component either, so a single error, that of Mute, shows that the
    // tag is tested first.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("gameobject events")));
}

// Both the handler's announcement and the destruction come after the list has gone, and must find
// no subscription of it left.
TEST_F(DetectorListTest, AListThatIsDestroyedRaisesNothingAndHearsNothingMore) {
    const auto visitor = Admit("A");
    Destroy(Find("Zone"));
    EXPECT_EQ(Settle(), "");
    Find<ColliderHandler>("A/Front")->DisableColliders();
    Destroy(visitor);
    EXPECT_EQ(Settle(), "");
}

}  // namespace

}  // namespace QZ::Vorlund::Core
