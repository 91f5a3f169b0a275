/*
 * Plays through the store as a player does: coins are given, the interface is opened, buttons are
 * tapped, and the cards are read back. Data flows from the inventory and the SelectedItem variable
 * through events into flags on each card, and from those into the parts that a card shows. Some
 * tests change the inventory without an event or while the store is shut, to tell a card's stored
 * flags from the true counts. Others override the list of items, to see how broken entries are
 * reported and passed over.
 */
#include "engine/ui/Controls.h"
#include "game/store/cards/CardViews.h"
#include "game/store/cards/StoreItemDisplayerActor.h"
#include "game/store/slots/CustomizationSlots.h"
#include "game/tests/support/InterfaceTest.h"
#include "vorlund-core/actors/ActorGroup.h"

namespace QZ::Game {

namespace {

class StoreTest : public InterfaceTest {
protected:
    void OpenStore(int coins, const std::string& overrides = "") {
        // The coins come before the interface is loaded, so the cards start out knowing them.
        inventory->AddItem("Item=Coin", coins);
        LoadInterface(overrides);
        Pointer::Tap(Find("OpenStore"));
        Settle();
    }
    void Tap(const char* card, const char* button) {
        Pointer::Tap(Within(card, button));
        // Lets a card change state before anything is read.
        Step(2);
    }
    /// What each card offers, in order.
    std::string Views() {
        // One word group for each card, such as "Wear Buy - -". A dash is a card that offers
        // nothing, for instance one that costs too much.
        std::string views;
        for (const Ref<Transform>& card : Find<Transform>("Cards")->Children()) {
            std::string view;
            for (const char* part : {"Buy", "Wear", "Worn"}) {
                if (Within(card->Name(), part)->ActiveInHierarchy()) view += part;
            }
            views += (views.empty() ? "" : " ") + (view.empty() ? "-" : view);
        }
        return views;
    }
    int Coins() { return inventory->GetItemCount("Item=Coin"); }
};

TEST_F(StoreTest, BuyingTakesThePriceOnceAndSelectingMovesTheMark) {
    OpenStore(120);
    // The cards are Cap for 40, Headphones for 80, Horns and Crown for 200. Horns are within reach
    // of 120 coins but not of the 80 left later.
    EXPECT_EQ(Views(), "Buy Buy Buy -");
    EXPECT_EQ(TextIn("CrownCard", "Price"), "200");
    // The crown costs more than there is, so this tap must change nothing.
    Tap("CrownCard", "Buy");

    const auto buy = Within("CapCard", "Buy")->GetComponent<Button>();
    // Invoked directly three times with no frame between, so the button has no time to vanish; the
    // price must still be taken once: 120 - 40 = 80.
    for (int tap = 0; tap < 3; ++tap) buy->onClick.Invoke();
    Step(2);
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(Views(), "Wear Buy - -");

    Tap("HeadphonesCard", "Buy");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Views(), "Wear Wear - -") << "owned, though nothing is left to spend";
    Tap("CapCard", "Select");
    EXPECT_EQ(Views(), "Worn Wear - -");
    // Selecting another item must also take the mark off the cap.
    Tap("HeadphonesCard", "Select");
    EXPECT_EQ(Views(), "Wear Worn - -");
    EXPECT_EQ(progress->Get<std::string>("SelectedItem")->Value(), "Item=Headphones");
}

TEST_F(StoreTest, AnOwnedItemShowsAsOwnedThoughNothingIsLeftToSpend) {
    OpenStore(40);
    EXPECT_EQ(Views(), "Buy - - -");
    Tap("CapCard", "Buy");
    // Horns arrive without a purchase, and their card must show them as owned all the same.
    inventory->AddItem("Item=Horns", 1);
    Step(2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Views(), "Wear - Wear -");
}

TEST_F(StoreTest, CardsCatchUpWithWhatChangedWhileTheStoreWasShut) {
    OpenStore(0);
    inventory->AddItem("Item=Horns", 1);
    Step(2);
    EXPECT_EQ(Views(), "- - Wear -");
    Pointer::Tap(Find("Back"));
    Settle();
    // These changes, and the tap on a card of the closed store, happen out of sight. On reopening,
    // the cards must show the coins and the selection, and the cap must still be for sale.
    inventory->AddItem("Item=Coin", 50);
    progress->Get<std::string>("SelectedItem")->SetValue("Item=Horns");
    Tap("CapCard", "Buy");
    Request("OpenPanel", "Store");
    Step(2);
    EXPECT_EQ(Views(), "Buy - Worn -");
}

TEST_F(StoreTest, NothingIsSoldForCoinsThatWentWithoutAnEvent) {
    OpenStore(40);
    // Raises no event for the coins, so the card goes on offering the cap. The purchase must look
    // at the real count, and a total of zero shows that no cap was given.
    inventory->RemoveAll();
    Tap("CapCard", "Buy");
    EXPECT_EQ(inventory->TotalItemCount(), 0);
}

TEST_F(StoreTest, ACardsFlagsFollowOnlyTheCurrencyAndItsOwnItem) {
    OpenStore(120);
    const auto flag = [&](const char* card, const char* name) {
        return Find(card)->GetComponent<Actor>()->GetVariableBlackboard()->Get<bool>(name)->Value();
    };
    // The purchase updates both flags at once: the cap is owned, and the 80 coins left still pay
    // for the headphones.
    Within("CapCard", "Buy")->GetComponent<Button>()->onClick.Invoke();  // still on sale: no frame
    ASSERT_TRUE(flag("CapCard", "IsObtained"));
    ASSERT_TRUE(flag("HeadphonesCard", "IsObtainable"));

    // Empties the bag silently, which leaves the flags out of date. Adding a crown concerns
    // neither card, so both must keep their old value.
    inventory->RemoveAll();
    inventory->AddItem("Item=Crown", 1);
    EXPECT_TRUE(flag("CapCard", "IsObtained")) << "another item changed";
    EXPECT_TRUE(flag("HeadphonesCard", "IsObtainable")) << "another item changed";
    // A change of the currency makes each card count again: 5 coins do not pay for 80.
    inventory->AddItem("Item=Coin", 5);
    EXPECT_FALSE(flag("HeadphonesCard", "IsObtainable"));
    // Adding zero still raises the event for the cap, which makes its card look again and find
    // none.
    inventory->AddItem("Item=Cap", 0);
    EXPECT_FALSE(flag("CapCard", "IsObtained"));
}

TEST_F(StoreTest, AFinishedCardIsDisabledAndKeepsItsMachineRunning) {
    OpenStore(0);
    const auto disabled = Within("CapCard", "States")->GetComponent<DisabledStoreDisplayerState>();
    EXPECT_FALSE(disabled->IsRunning());
    // Finishing must lead to the disabled state and leave the state machine alive, or that state
    // would not be running.
    Find("CapCard")->GetComponent<StoreItemDisplayerActor>()->Finish();
    EXPECT_TRUE(disabled->IsRunning());
}

TEST_F(StoreTest, EveryCardOfThePageIsActivatedAndAFinishedOneIsPassedOver) {
    OpenStore(120);
    // A plain actor with just the flag, not a store card, to show that activation goes by the
    // group's actors.
    const auto loose =
        LoadObject(R"({"components": [{"type": "MonoActor", "_actorBlackboard": "#self"},
        {"type": "VariableBlackboard", "_dictionary": {"@keys/IsCardActive": false}}]})")
            ->GetComponent<Actor>();
    Find<ActorGroup>("Cards")->AddActor(loose);
    // The finished card stands first on the page, so the ones after it show that it does not end
    // the round.
    Find("CapCard")->GetComponent<StoreItemDisplayerActor>()->Finish();
    Pointer::Tap(Find("Back"));
    Settle();
    Request("OpenPanel", "Store");
    Settle();
    const auto active = [](const Ref<Actor>& card) {
        return card->GetVariableBlackboard()->Get<bool>("IsCardActive")->Value();
    };
    EXPECT_TRUE(active(loose));
    for (const char* card : {"HeadphonesCard", "CrownCard"})
        EXPECT_TRUE(active(Find(card)->GetComponent<Actor>())) << card;
}

TEST_F(StoreTest, APriceLosesItsFractionAndABrokenItemGetsNoCard) {
    // Label cannot serve as a card, so the crown gets an error and no card. The cap's 99.9 becomes
    // 99, exactly the coins at hand, so it can be bought.
    OpenStore(
        99,
        R"("#Store/makeCards": {"_itemRepresentationList": {"type": "ItemRepresentationList", "_pairs": [
        {"KeyProvider": "@items/Crown", "SVB": {"type": "ScriptableVariableBlackboard",
            "_dictionary": {"@keys/ItemCard": "@templates/Label"}}},
        {"KeyProvider": "@items/Cap", "SVB": {"type": "ScriptableVariableBlackboard",
            "_dictionary": {"@keys/ItemCard": "@templates/CapCard", "@keys/ItemPrice": 99.9, "@keys/ItemIcon": null}}}]}})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Item=Crown")));
    EXPECT_EQ(TextIn("CapCard", "Price"), "99");
    Tap("CapCard", "Buy");
    EXPECT_EQ(Views(), "Wear");
}

TEST_F(StoreTest,
       ACardWithoutItsItemsVariablesOrAnItemWithoutAKeyIsReportedAndTheNextCardIsStillMade) {
    // An actor with an empty blackboard: it can be made, but has no variables to take the item's
    // data.
    AddContent("test/bare.json", R"({"name": "BareCard", "components": [
        {"type": "MonoActor", "_actorBlackboard": "#self"},
        {"type": "VariableBlackboard", "_dictionary": {}}]})");
    OpenStore(
        99,
        R"("#Store/makeCards": {"_itemRepresentationList": {"type": "ItemRepresentationList", "_pairs": [
        {"KeyProvider": "@items/Crown", "SVB": {"type": "ScriptableVariableBlackboard",
            "_dictionary": {"@keys/ItemCard": "@test/BareCard"}}},
        {"SVB": {"type": "ScriptableVariableBlackboard",
            "_dictionary": {"@keys/ItemCard": "@templates/CapCard", "@keys/ItemPrice": 1}}},
        {"KeyProvider": "@items/Cap", "SVB": {"type": "ScriptableVariableBlackboard",
            "_dictionary": {"@keys/ItemCard": "@templates/CapCard", "@keys/ItemPrice": 99, "@keys/ItemIcon": null}}}]}})");
    // The bare card gives two errors, one for each variable it lacks, and the entry without a
    // KeyProvider gives the third.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::StartsWith("Key = ItemVariables "),
                                     testing::StartsWith("Key = ItemKey "),
                                     testing::HasSubstr("empty reference to ItemKeyProvider")));
    // The rejected bare card must not stay among the children either.
    EXPECT_EQ(Find<Transform>("Cards")->Children().size(), 1u);
    EXPECT_EQ(Views(), "Buy");
}

TEST_F(StoreTest, TheHatSlotWearsWhatIsSelectedAndEachChangeIsAnnounced) {
    // Set before the slot is made, so the slot must read the current selection at its start and
    // not just wait for a change. The crown is worn without being owned.
    progress->Get<std::string>("SelectedItem")->SetValue("Item=Crown");
    const auto slot = LoadObject(R"({"extends": "@templates/HatSlot"})");
    OpenStore(40);
    // Listening starts after the store is open, so nothing raised during loading is counted.
    Hear("ProgressChanged");
    const auto worn = [&] {
        std::string names;
        // The names run together, so a plain "Cap" also proves that the crown is gone.
        for (const auto& hat : slot->GetComponentsInChildren<CustomizationObject>())
            names += hat->Name();
        return names;
    };
    EXPECT_EQ(worn(), "Crown");
    Tap("CapCard", "Buy");
    Tap("CapCard", "Select");
    EXPECT_EQ(worn(), "Cap");
    // One signal for the purchase and one for the selection.
    EXPECT_EQ(heard, "ProgressChangedProgressChanged");
}

}  // namespace

}  // namespace QZ::Game
