/*
 * Checks the inventory's counting rules, its events, its bulk changes from a config, its storage,
 * and how item keys compare. The fixture loads a blackboard holding a bag that starts with five
 * coins, and each test works on that same bag. A count lives under a text key built from an item's
 * keywords, so two items with equal keywords share one entry. Keys leave the bag when their count
 * reaches zero, which several expectations rely on.
 */
#include <climits>

#include "game/store/items/InventoryData.h"
#include "game/store/items/ItemAssets.h"
#include "game/store/items/ItemKey.h"
#include "game/tests/support/GameTest.h"
#include "vorlund-core/foundation/storage/VSerialization.h"

namespace QZ::Game {

namespace {

class ItemsTest : public GameTest {
protected:
    ItemsTest() {
        // Hat and Twin have the same keywords, so both turn into "Type=Hat,Colour=Red". The
        // colour's value is the name of the key Red, because of _useKeyForValue. Twice therefore
        // lists one item two times.
        AddContent("items/test.json", R"([
            {"type": "GenericKey", "each": ["Type", "Colour", "Red"]},
            {"type": "InventoryDataCVK", "name": "Bag"},
            {"type": "ItemKeyProvider", "name": "Hat", "_keywords": [{"Key": "@items/Type", "StringValue": "Hat"},
                {"Key": "@items/Colour", "_useKeyForValue": true, "ObjectValue": "@items/Red"}]},
            {"name": "Twin", "extends": "@items/Hat"},
            {"type": "CD_ItemCountConfig", "name": "Gift", "_dictionary": {"@items/Hat": 2}},
            {"type": "CD_ItemCountConfig", "name": "Twice", "_dictionary": {"@items/Hat": 2, "@items/Twin": 3}}])");
        const auto blackboard = LoadObject(R"({"components": [
            {"type": "VariableBlackboard", "_overriderLocation": "#self"},
            {"type": "InventoryDataVBO", "_key": "@items/Bag",
             "_value": {"_itemDictionary": {"Coin": 5}, "_autoRemoveKeysOnZeroAmount": true}}]})")
                                    ->GetComponent<BaseVariableBlackboard>();
        blackboard->InitializeStandard();
        bag = Content<InventoryDataCVK>("@items/Bag")->Get(blackboard)->Value();
    }

    Shared<InventoryData> bag;
    const std::string hat = "Type=Hat,Colour=Red";
};

TEST_F(ItemsTest, RemovalStopsAtZeroAndEventsComeInOrder) {
    std::string story;
    const auto note = [&](const char* what) {
        // One callback serves events with and without a count: an empty pack adds just the closing
        // space, giving "new:Gem ", while a count of 2 gives "+Gem2 ". `story` is held by
        // reference and must outlive the subscriptions' use.
        return [&story, what](const std::string& key, auto... count) {
            story += what + key + (std::to_string(count) + ... + std::string(" "));
        };
    };
    bag->onKeyAdded().Add(note("new:"));
    bag->onItemAdded().Add(note("+"));
    bag->onItemRemoved().Add(note("-"));
    bag->onItemChanged.Add(note("="));
    bag->onKeyRemoved().Add(note("gone:"));
    bag->AddItem("Gem", 2);
    bag->AddItem("Coin", 1);
    // Returns what was really taken: 5 + 1 coins were there, so asking for 9 gives 6.
    EXPECT_EQ(bag->RemoveItem("Coin", 9), 6);
    EXPECT_EQ(bag->RemoveItem("Coin", 1), 0);
    // A new key is announced before its item, and a lost key after it; "=" carries the new count.
    // The second removal finds no coins and raises nothing.
    EXPECT_EQ(story, "new:Gem +Gem2 =Gem2 +Coin1 =Coin6 -Coin6 =Coin0 gone:Coin ");
    // Even an amount of zero cannot be removed once the key is gone.
    EXPECT_FALSE(bag->CanRemoveItem("Coin", 0));
}

TEST_F(ItemsTest, CountsAndTheirTotalStopAtTheLimitsOfANumberRatherThanWrapAround) {
    bag->AddItem("Gem", INT_MAX);
    EXPECT_EQ(bag->GetItemCount("Gem"), INT_MAX);
    // INT_MAX gems and 5 coins would overflow an int, so the total stays at INT_MAX.
    EXPECT_EQ(bag->TotalItemCount(), INT_MAX) << "five coins more";
    bag->AddItem("Debt", INT_MIN);
    bag->AddItem("Debt", -1);
    EXPECT_EQ(bag->GetItemCount("Debt"), INT_MIN);
    // Removing -1 means adding 1, which the full count cannot take; the return value is still -1.
    EXPECT_EQ(bag->RemoveItem("Gem", -1), -1);
    EXPECT_EQ(bag->GetItemCount("Gem"), INT_MAX);
}

TEST_F(ItemsTest, AConfigAddsSetsRemovesOrReplaces) {
    const auto gift = Content<CD_ItemCountConfig>("@items/Gift");
    bag->AddItemsFromConfig(gift);
    bag->AddItemsFromConfig(gift);
    // Adding the same gift twice gives 2 + 2.
    EXPECT_EQ(bag->GetItemCount(hat), 4);
    // Setting puts the count back to 2 instead of adding to the 4.
    bag->SetItemsFromConfig(gift);
    EXPECT_THROW(bag->EqualizeFromConfig(Content<CD_ItemCountConfig>("@items/Twice")),
                 std::invalid_argument);
    // 5 coins and 2 hats: the config that threw has changed nothing.
    EXPECT_EQ(bag->TotalItemCount(), 7);
    // Takes both hats, so their key goes and just the coins are left.
    bag->RemoveItemsByConfig(gift);
    EXPECT_THAT(bag->AvailableItemKeys(), testing::ElementsAre("Coin"));
    // Makes the bag match the config exactly, so the coins, which it does not list, are dropped.
    bag->EqualizeFromConfig(gift);
    EXPECT_THAT(bag->AvailableItemKeys(), testing::ElementsAre(hat));
}

TEST_F(ItemsTest, AnInventorySurvivesBeingStored) {
    bag->AddItem(hat, 1);
    ObjectList objects;
    std::string json;
    // `objects` is filled here and handed back when reading, since the text and the list belong
    // together.
    VSerialization::PlexoSerialize(Any(bag), objects, json);
    Shared<InventoryData> copy;
    VSerialization::PlexoDeserialize(copy, objects, json);
    EXPECT_THAT(copy->AvailableItemKeys(), testing::ElementsAre("Coin", hat));
    EXPECT_EQ(copy->GetItemCount("Coin"), 5);
}

// With "1" as first argument the second one decides and the third is ignored. With an empty first
// argument the operator calls different keys equal, while Equals refuses even identical ones.
TEST_F(ItemsTest, AKeyWithoutASaveIdEqualsOthersOnlyByTheOperator) {
    EXPECT_TRUE(ItemKey("1", "Hat", "red") == ItemKey("1", "Hat", "blue"));
    EXPECT_FALSE(ItemKey("1", "Hat") == ItemKey("1", "Cap"));
    EXPECT_TRUE(ItemKey("", "Hat") == ItemKey("", "Cap"));
    EXPECT_FALSE(ItemKey("", "Hat").Equals(ItemKey("", "Hat")));
}

}  // namespace

}  // namespace QZ::Game
