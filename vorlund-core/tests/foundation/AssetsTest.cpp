/*
 * Tests several small asset and attribute types: signal containers, a condition attribute, a
 * config keyed by provider assets and an injectable asset. The tests are independent of one
 * another, and those that need content define it in JSON first.
 */
#include "vorlund-core/foundation/assets/CollectionAssets.h"
#include "vorlund-core/foundation/assets/InjectableAssets.h"
#include "vorlund-core/foundation/attributes/DisableIf.h"
#include "vorlund-core/foundation/attributes/InspectorAttributes.h"
#include "vorlund-core/foundation/math/TypeUtility.h"
#include "vorlund-core/foundation/signals/SignalContainers.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

using AssetsTest = CoreTest;

TEST_F(AssetsTest, OnlyHoldersOfTheSameSignalAssetHearEachOther) {
    AddContent("signals/test.json", R"({"type": "EventSignalContainer", "each": ["Won", "Lost"]})");
    const auto won = Content<EventSignalContainer<>>("@signals/Won");
    int heard = 0;
    won->Register([&] { ++heard; });
    Content<EventSignalContainer<>>("@signals/Lost")->Raise();
    Duplicate(won)->Raise();
    Content<EventSignalContainer<>>("@signals/Won")->Raise();
    // Of the four raises only the third, on Won as loaded again, is heard. Lost and the duplicate
    // have signals of their own, and after this swap Won raises a new signal without the listener.
    won->SetEventSignal(MakeShared<EventSignal<>>());
    won->Raise();
    EXPECT_EQ(heard, 1);

    EXPECT_THAT(TypeUtility::GetAllTypesFromBaseType<BaseEventSignalContainer>(),
                Contains(won->GetType()));
    EXPECT_EQ(TypeOf<ActorEventSignalContainer>().FindAttribute<CreatableAsset>()->Name(),
              "ES_Actor_");
}

TEST_F(AssetsTest, DisableIfTakesExactlyOneBoolOrEnumerator) {
    const DisableIfAny unless({"a", "b"}, {}, Any(AutoFindLocations::Scene));
    EXPECT_EQ(unless.testValue, Any(AutoFindLocations::Scene));
    EXPECT_FALSE(unless.disableResult || unless.isAndOperation);
    // No value, two values and an int are each refused when the attribute is built.
    EXPECT_THROW(DisableIf("a", {}), std::invalid_argument);
    EXPECT_THROW(DisableIf("a", Any(true), Any(true)), std::invalid_argument);
    EXPECT_THROW(DisableIf("a", Any(1)), std::invalid_argument);

    // Asking for the targets too early logs an error and does not throw.
    unless.targets();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Did you call Init()?")));
}

struct Initial : KeyProviderAsset<std::string> {
    // The key is the first letter, so Axe and Arrow both give "A" and Bow gives "B".
    std::string Key() const override { return Name().substr(0, 1); }
};
struct Prices : CD_KeyPropertyConfig<std::string, Initial, int> {};

TEST_F(AssetsTest, AConfigIsReadByTheKeysThatItsProvidersGive) {
    types.Add<Initial, Prices>();
    // Good maps A to 1 and B to 2. Clashing inherits both and adds Arrow, a second "A", so
    // building its dictionary throws and does not let one price win.
    AddContent("items/test.json", R"([{"type": "Initial", "each": ["Axe", "Arrow", "Bow"]},
        {"type": "Prices", "name": "Good", "_config": {"@items/Axe": 1, "@items/Bow": 2}},
        {"name": "Clashing", "extends": "@items/Good", "_config": {"@items/Arrow": 3}}])");
    EXPECT_EQ(Content<Prices>("@items/Good")->GetPropertyDictionary().At("B"), 2);
    EXPECT_THROW(Content<Prices>("@items/Clashing")->GetPropertyDictionary(),
                 std::invalid_argument);
}

struct Injected : InjectableScriptableObject {
    void OnInjected() override { Log::Info("injected"); }
};

TEST_F(AssetsTest, AnAssetHearsOfItsInjectionOnce) {
    const auto asset = CreateAsset<Injected>();
    asset->CheckoutInjection();
    // The second checkout must not call OnInjected again.
    asset->CheckoutInjection();
    EXPECT_THAT(TakeInfos(), ElementsAre("injected"));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
