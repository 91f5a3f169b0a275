/*
 * Checks how blackboards find, create, share and remove variables by key and by id, on a kind
 * filled from an edited dictionary and on a kind whose keys and values are fields of its class.
 * Many tests loop over both, so the two must agree wherever the expectation does not name one of
 * them. A key is matched by identity and an id by its text, and several tests are about cases
 * where the two disagree. TakeErrors and TakeInfos empty the log, so each round of a loop starts
 * clean.
 */
#include "vorlund-core/tests/blackboards/BlackboardTest.h"
#include "vorlund-core/variables/MonoKeyProvider.h"
#include "vorlund-core/variables/VariablePseudo.h"

namespace QZ::Vorlund::Core {

namespace {

// Both documents start with Charge at 5, which lets the loops expect the same numbers from either.
constexpr const char* Edited =
    R"({"type": "VariableBlackboard", "_dictionary": {"@keys/Charge": 5}})";
constexpr const char* Coded =
    R"({"type": "LampBlackboard", "ChargeCVK": "@keys/Charge", "Charge": 5})";

TEST_F(BlackboardTest, RequiredLookupsComplainAndOptionalOnesDoNot) {
    // Pairs a board with the end of its error message, since the two kinds word a failed lookup
    // differently.
    for (const auto& [json, ending] :
         {std::pair{Edited, "(VariableBlackboard) this was a required Get() operation."},
          {Coded,
           "(LampBlackboard) this was a required Get(IVariableKeyProvider<T> key) operation."}}) {
        const auto board = Board(json);
        EXPECT_EQ(board->Get<float>("Charge")->Value(), 5);
        EXPECT_EQ(board->Get<float>(Key("Charge")), Key("Charge")->Get(board));

        Var<float> found;
        // Twin has the id Charge as well, but it is another key, so it finds nothing.
        EXPECT_FALSE(VariableBlackboardExtensions::TryGet(board, Key("Twin"), found));
        // Speed is missing and TrySet does not create it, as the lookup below confirms.
        VariableBlackboardExtensions::TrySet(board, Key("Speed"), 1);
        EXPECT_THAT(TakeErrors(), IsEmpty());

        // A missing key or a wrong type is logged and gives an empty result, whereas GetBoxed and
        // a lookup by an unknown id throw.
        EXPECT_FALSE(Key("Speed")->Get(board));
        EXPECT_FALSE(board->Get<int>("Charge"));
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(std::string("Key = Speed not contained in Board ") + ending,
                                "Type mismatched key type = float generic = int"));
        EXPECT_THROW(board->GetBoxed(Key("Speed")), KeyNotFoundError);
        EXPECT_THROW(board->Get<float>("Speed"), KeyNotFoundError);
    }
}

TEST_F(BlackboardTest, ASetThroughAKeyWhoseVariableHoldsAnotherTypeLeavesItAlone) {
    for (const char* json : {Edited, Coded}) {
        const auto board = Board(json);
        const auto other = MakeShared<IntVariable>();
        other->SetNonTraced(3);
        // Puts an int variable under a float key. TrySet must neither convert the 1 nor swap the
        // variable, so the same object still holds 3.
        board->ReplaceOrCreateAdd(Key("Charge"), other);
        Var<float> found;
        EXPECT_FALSE(Key("Charge")->TryGet(board, found));
        VariableBlackboardExtensions::TrySet(board, Key("Charge"), 1);
        EXPECT_EQ(other->Value(), 3);
        EXPECT_EQ(board->GetBoxed(Key("Charge")), other);
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(BlackboardTest, AVariableMadeFromAnIdIsReachedOnlyThroughThatId) {
    for (const char* json : {Edited, Coded}) {
        const auto board = Board(json);
        // The variable is held under a pseudo key made from the id, not under the asset key Speed,
        // so HasKey with the asset fails. A typed Get by the id finds the entry but reports a type
        // mismatch.
        board->SetValueOrCreateNewAndSet("Speed", TypeOf<float>(), Any(2.0f));
        EXPECT_FALSE(board->HasKey(Key("Speed")));
        EXPECT_FALSE(board->Get<float>("Speed"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Type mismatched")));

        // After this write the id Speed leads to 3. The following CreateAdd finds the id taken,
        // logs that and leaves the 3, so the board ends with two entries, Charge and Speed.
        board->SetValueOrCreateNewAndSet(Key("Speed"), Any(3.0f));
        board->CreateAdd("Speed", TypeOf<float>(), Any(4.0f));
        EXPECT_THAT(TakeInfos(), Contains("Already added Speed"));
        EXPECT_EQ(board->StringKeyDictionary().At("Speed")->BoxedValue(), Any(3.0f));
        ASSERT_EQ(board->VariablePseudos().size(), 2u);
        EXPECT_EQ(board->VariablePseudos()[1]->GlobalBlackboardID(), "Pseudo-float");
    }
}

/// A key that is a component, not an asset.
class HealthKey : public MonoKeyProvider {
public:
    std::string VariableID() const override { return "Health"; }
    Type ValueType() const override { return TypeOf<float>(); }
};

class KeyComponentTest : public BlackboardTest {
protected:
    KeyComponentTest() { types.Add<HealthKey>(); }
};

TEST_F(KeyComponentTest, AKeyComponentIsHeldUnderAPseudoKeyOfItsId) {
    for (const char* json : {Edited, Coded}) {
        const auto board = Board(json);
        const KeyRef health = board->GetGameObject()->AddComponent<HealthKey>();
        // The component itself is not stored as the key, so HasKey stays false, yet a write
        // through it still finds the entry by the id Health. Together with Charge that makes two
        // variables, not three.
        board->CreateAdd(health);
        EXPECT_FALSE(board->HasKey(health));
        board->SetValueOrCreateNewAndSet(health, Any(5.0f));
        EXPECT_EQ(board->StringKeyDictionary().At("Health")->BoxedValue(), Any(5.0f));
        EXPECT_EQ(board->Variables().size(), 2u);
        EXPECT_FALSE(board->Get<float>("Health"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Type mismatched")));
    }
}

TEST_F(BlackboardTest, ACopyOutlivesTheOriginalsPseudoKeys) {
    const auto original = Board(Edited);
    original->CreateAdd("Tint", TypeOf<Color>(), {});
    const auto copy = Instantiate(original->GetGameObject())->GetComponent<VariableBlackboard>();
    // The original is gone before the copy is asked for Tint, so the copy must not depend on
    // pseudo keys that the original owned.
    Destroy(original->GetGameObject());
    Step(2);
    EXPECT_TRUE(copy->StringKeyDictionary().Contains("Tint"));
}

TEST_F(BlackboardTest, MatchingCopiesAValueAndReplacingSharesTheVariable) {
    const auto from = Board(Edited), to = Board(Coded);
    const auto charge = Key("Charge");
    charge->Get(from)->SetValue(7);
    // Copies the value at this moment: the source moves on to 8 and the target stays at 7.
    charge->MatchValueIfExists(from, to);
    charge->Get(from)->SetValue(8);
    EXPECT_EQ(charge->Get(to)->Value(), 7);

    // Hands over the variable itself, so both boards then hold the same object. Speed is missing
    // from the source, so nothing is added for it and the target still has one variable.
    charge->ReplaceOrAdd(from, to);
    Key("Speed")->ReplaceOrAdd(from, to);
    EXPECT_EQ(charge->Get(to), charge->Get(from));
    EXPECT_EQ(to->Variables().size(), 1u);
}

TEST_F(BlackboardTest, OnlyAVariableThatACodedBlackboardCreatesTakesTheImportFlags) {
    for (const char* json : {Edited, Coded}) {
        const auto board = Board(json);
        for (const char* name : {"Charge", "Speed"}) {
            // Charge exists on both boards, so it takes the value but not the import flag. Speed
            // has to be created, and there the coded board takes the flag over while the edited
            // one does not.
            board->SetValueOrCreateNewAndSet(Key(name), Key(name)->CreateGlobalImportedVariable());
        }
        EXPECT_FALSE(board->GetBoxed(Key("Charge"))->IsImportable());
        // Comparing pointers is enough here, as json is one of the two constants of the loop.
        EXPECT_EQ(board->GetBoxed(Key("Speed"))->IsImportable(), json == Coded);
    }
}

TEST_F(BlackboardTest, AnEditedBlackboardRemovesAndRefusesForeignVariables) {
    const auto board = Board(Edited);
    // The graph's variable is not accepted: the key stays, with no variable behind it. A later
    // write is then reported and not thrown.
    board->ReplaceOrCreateAdd(Key("Charge"),
                              AdaptGraphVariable(MakeShared<GraphVariable>("Charge", Any(1.f))));
    EXPECT_FALSE(Key("Charge")->Get(board));
    board->SetValueOrCreateNewAndSet(Key("Charge"), Any(1.0f));
    // The board holds Charge, not Twin, so nothing is removed. The message names the id that the
    // two keys share.
    board->Remove(Key("Twin"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Charge doesn't have variable initialized",
                                          "Key Charge doesn't exist!"));

    // Twin can take the id only once Charge has left it. ClearAll frees it again in the same way,
    // so Charge can return.
    board->Remove(Key("Charge"));
    board->CreateAdd(Key("Twin"));
    EXPECT_TRUE(board->HasKey(Key("Twin")));

    board.As<VariableBlackboard>()->ClearAll();
    EXPECT_THAT(board->Variables(), IsEmpty());
    board->CreateAdd(Key("Charge"));
    EXPECT_TRUE(board->HasKey(Key("Charge")));
}

TEST_F(BlackboardTest, CopyingABlackboardPassesOverAnEmptyEntryAndCopiesTheRest) {
    const auto from = Board(Edited), to = Board(Coded);
    from->ReplaceOrCreateAdd(Key("Charge"),
                             AdaptGraphVariable(MakeShared<GraphVariable>("Charge", Any(1.f))));
    from->SetValueOrCreateNewAndSet(Key("Speed"), Any(3.0f));
    from->OverrideBlackboard(to);
    // The source's entry for Charge is empty, so the target keeps its own 5, and Speed, which it
    // lacked, arrives with 3.
    EXPECT_EQ(Key("Charge")->Get(to)->Value(), 5);
    EXPECT_EQ(Key("Speed")->Get(to)->Value(), 3);
}

TEST_F(BlackboardTest, AddingAKeyWhoseIdIsTakenAddsNothing) {
    const auto board = Board(Coded).As<CustomVariableBlackboard>();
    // The refusal must leave no trace: Twin is not held, and the id still leads to the variable of
    // Charge.
    EXPECT_THROW(board->AddAndCreate(Key("Twin"), 1.0f), std::invalid_argument);
    EXPECT_FALSE(board->HasKey(Key("Twin")));
    EXPECT_EQ(board->Get<float>("Charge"), Key("Charge")->Get(board));
    board->AddAndCreate(Key("Speed"), 2.0f);
    EXPECT_EQ(board->Get<float>("Speed")->Value(), 2);
}

TEST_F(BlackboardTest, RemovingFromAnEditedBlackboardAddsNoHolderOfItsPseudoKeys) {
    const auto board = Board(Edited);
    board->CreateAdd("Tint", TypeOf<Color>(), {});
    Ref<VariablePseudo> tint;
    for (const auto& [key, variable] : board.As<VariableBlackboard>()->Dictionary()) {
        if (key->VariableID() == "Tint") tint = key.As<VariablePseudo>();
    }
    ASSERT_TRUE(tint);
    // Reads the owner count of the pseudo key. The test's own reference is in the count both
    // times, so only the difference matters.
    const auto holders = [&] { return SharedBase::BlockOf(*tint.Get())->owners; };
    const auto before = holders();
    // Repeated so that a holder left behind by a round would add up: one for each would give three
    // more than before.
    for (int i = 0; i < 3; ++i) {
        board->Remove(Key("Charge"));
        board->CreateAdd(Key("Charge"));
    }
    EXPECT_EQ(holders(), before);

    // Removing the pseudo key destroys it, so even the reference held here turns false. The id is
    // free again, and adding Tint once more logs nothing.
    board->Remove(tint);
    EXPECT_FALSE(tint);
    EXPECT_FALSE(board->StringKeyDictionary().Contains("Tint"));
    board->CreateAdd("Tint", TypeOf<Color>(), {});
    EXPECT_THAT(TakeInfos(), IsEmpty());
}

}  // namespace

}  // namespace QZ::Vorlund::Core
