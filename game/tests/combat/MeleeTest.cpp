
/*
 * Runs a walker's three-move combo against the hero and checks its damage, its timing and what it
 * leaves behind. Meet loads the walker and records each move that its execution state starts, and
 * the tests wait on that record or on the state ceasing to run. In some tests the walker's own
 * mind attacks; in others the ByHand overrides leave the trigger to the test. Moves are pooled
 * objects, so the same one can stand in the record more than once.
 */
#include "game/combat/melee/MoveExecutionMockState.h"
#include "game/tests/combat/ArenaTest.h"
#include "vorlund-core/actors/variants/FSMActor.h"
#include "vorlund-core/foundation/time/StaticUpdater.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"

namespace QZ::Game {

namespace {

using testing::ElementsAre;

class MeleeTest : public ArenaTest {
protected:
    void Meet(const std::string& overrides = "", const std::string& others = "") {
        // The text in others lands right after the walker's closing brace, so it must begin with a
        // comma if it isn't empty.
        LoadStreet(
            R"({"name": "Foe", "extends": "@templates/WaitingWalker", "position": [0, 0, 6], "overrides": {)" +
            overrides + "}}" + others);
        execution = Find<MoveExecutionMockState>("Foe/Combo/Striking");
        execution->onStartNewMove.Add(
            execution, [this](const Ref<GameObject>& move) { moves.push_back(move); });
    }
    bool RunUntilMoves(std::size_t count) {
        // The count runs from Meet and is never reset. It must be met exactly, so a wait for a
        // number already passed cannot succeed.
        return RunUntil([&] { return moves.size() == count; });
    }
    bool RunUntilAttackEnds() {
        // This also holds before an attack has begun, so wait for a move first.
        return RunUntil([&] { return !execution->IsRunning(); });
    }
    bool AllMovesAreBack() const {
        return std::ranges::all_of(moves, [](const Ref<GameObject>& move) {
            return !move->GetComponent<GameObjectPoolMemberBehaviour>()
                        ->PoolMembership()
                        ->IsActive();
        });
    }
    /// The lengths of the lists that an attack adds to.
    std::vector<std::size_t> ListenerCounts() {
        const auto zone = VariableOf<Ref<TriggerDetectorList>>("Foe", "HitZone")->Value(),
                   reach = VariableOf<Ref<TriggerDetectorList>>("Foe", "Reach")->Value();
        // Two results are compared whole, so the order matters only in being the same for both
        // calls.
        std::vector counts{
            StaticUpdater::onUpdate().Count(),
            execution->onCanTransitionNextMoveRaised.Count(),
            Find<FSMActor>("Foe")->onUpdate().Count(),
            zone->onUniqueEnter.Count(),
            zone->onUniqueExit.Count(),
            reach->onUniqueEnter.Count(),
            VariableOf<bool>("Foe", "NextAttackTrigger")->onVariableValueChanged().Count()};
        // At least three moves must have been recorded, since taking the first 3 of a shorter span
        // is undefined.
        for (const Ref<GameObject>& move : std::span(moves).first(3))
            counts.push_back(Variable<bool>(move->GetComponent<Actor>(), "IsMoveFinished")
                                 ->onVariableValueChanged()
                                 .Count());
        return counts;
    }

    /// Nothing tells this walker to attack but the test, as a player's input would.
    static constexpr auto ByHand =
        R"("#mind": {"_attackState": "#busy"}, "#Striding:MultiStateComponent": {"_configuredStates": ["#starter"]},
        "#self": {"components": [{"type": "EnemyAttackMind", "id": "busy", "_isBusyAttackingCVK": "@keys/IsBusyAttacking"},
            {"type": "MoveExecutionStarterState", "id": "starter", "_extraComboAdvanceTimer": 0.5,
            "_ableToAttackCVK": "@keys/AbleToAttackEnemy", "_nextAttackTriggerCVK": "@keys/NextAttackTrigger",
            "_movesCVK": "@keys/Moves", "_currentMoveIndexCVK": "@keys/CurrentMoveIndex"}]})";
    Ref<MoveExecutionMockState> execution;
    std::vector<Ref<GameObject>> moves;
};

TEST_F(MeleeTest, AWalkerComesUpAndLandsThreeBlowsEachInItsWindowThenRests) {
    Meet();
    std::vector<float> healths;
    health->onVariableValueChanged().Add(execution, [&](float value) { healths.push_back(value); });
    ASSERT_TRUE(RunUntilMoves(1));
    RunFor(0.3f);
    EXPECT_THAT(healths, testing::IsEmpty()) << "it is only winding up";
    ASSERT_TRUE(RunUntilAttackEnds());
    // The blows cost 8, 8 and 14, which takes the health from 100 to 92, 84 and 70.
    EXPECT_THAT(healths, ElementsAre(92, 84, 70));
    RunFor(0.5f);
    EXPECT_EQ(moves.size(), 3);

    // The index stays where the attack left it, and wraps round.
    ASSERT_TRUE(RunUntilMoves(5));
    // The first attack used moves 0, 1 and 2 and left the index at 2, so the second begins with
    // move 2 again and goes on to 0. Equal references also show that the pool hands out the same
    // copies.
    EXPECT_EQ(moves[3], moves[2]);
    EXPECT_EQ(moves[4], moves[0]);
}

TEST_F(MeleeTest, AMoveHearsItsHitZoneOnlyWhileItsWindowIsOpen) {
    Meet();
    const auto zone = VariableOf<Ref<TriggerDetectorList>>("Foe", "HitZone")->Value();
    const auto heard = [&] {
        return std::pair(zone->onUniqueEnter.Count(), zone->onUniqueExit.Count());
    };
    // The idle counts are the baseline, as other listeners may be on the zone already.
    const auto idle = heard();
    ASSERT_TRUE(RunUntilMoves(1));
    Step();
    EXPECT_EQ(heard(), idle) << "it is only winding up";
    ASSERT_TRUE(RunUntil([&] { return heard() != idle; }));
    // The open window adds one listener to each of the two lists, and both must be gone again when
    // it closes.
    EXPECT_EQ(heard(), std::pair(idle.first + 1, idle.second + 1));
    ASSERT_TRUE(RunUntil([&] { return heard() == idle; }));
    EXPECT_EQ(health->Value(), 92);
    EXPECT_EQ(moves.size(), 1u) << "the window closes before its move ends";
}

TEST_F(MeleeTest, ABlowMissesAHeroWhoHasGoneAndEndsTheAttack) {
    Meet();
    ASSERT_TRUE(RunUntilMoves(1));
    // The hero is now 12 units from where the walker was placed, so the first move can't land and
    // no second may follow it.
    Find<Transform>("Hero/Body")->SetPosition({0, 0, -6});
    ASSERT_TRUE(RunUntilAttackEnds());
    EXPECT_EQ(moves.size(), 1);
    EXPECT_EQ(health->Value(), 100);
}

TEST_F(MeleeTest, ALongFightLeavesNoMoveOutAndNoListenerBehindEvenWhenDeathCutsItShort) {
    Meet();
    health->SetValue(5000);
    ASSERT_TRUE(RunUntilMoves(3) && RunUntilAttackEnds());
    // The baseline is taken between attacks and after the third move, because the count reads the
    // first three moves.
    const auto before = ListenerCounts();
    // Nine more attacks of three moves bring the total to 30. Each attack starts at the move where
    // the last one ended, yet it still uses all three.
    for (std::size_t count = 6; count <= 30; count += 3)
        ASSERT_TRUE(RunUntilMoves(count) && RunUntilAttackEnds());
    EXPECT_EQ(ListenerCounts(), before);
    EXPECT_TRUE(AllMovesAreBack());
    // Whatever move it starts with, an attack costs 8 + 8 + 14 = 30, so ten of them take 300, an
    // average of 10 a move.
    EXPECT_EQ(health->Value(), 5000 - 10 * 30);

    ASSERT_TRUE(RunUntilMoves(31));
    RunFor(0.2f);
    // The walker's charge is emptied 0.2 seconds into move 31, which must go back to the pool
    // without landing its blow.
    VariableOf<float>("Foe", "ShockCharge")->SetValue(0);
    RunFor(2);
    EXPECT_TRUE(AllMovesAreBack());
    EXPECT_EQ(health->Value(), 5000 - 10 * 30);
}

TEST_F(MeleeTest, ALateTriggerChainsAtOnceAndAMoveWithoutOneEndsTheAttack) {
    Meet(ByHand);
    const Var<bool> trigger = VariableOf<bool>("Foe", "NextAttackTrigger");
    const Var<int> index = VariableOf<int>("Foe", "CurrentMoveIndex");
    RunFor(1);
    trigger->SetValue(true);
    // The first move is still under way here, as the index of 0 shows, but it already accepts the
    // next input.
    RunFor(0.95f);
    EXPECT_TRUE(VariableOf<bool>("Foe", "CanReceiveNextAttack")->Value());
    EXPECT_EQ(index->Value(), 0);
    trigger->SetValue(true);
    // No time passes between the trigger and this check, so the second move has to start within
    // SetValue itself.
    EXPECT_EQ(moves.size(), 2);
    ASSERT_TRUE(RunUntilAttackEnds());

    // After a pause the last move repeats, and its pooled copy can finish a second time.
    RunFor(1);
    trigger->SetValue(true);
    ASSERT_TRUE(RunUntilMoves(3) && RunUntilAttackEnds());
    EXPECT_EQ(moves[2], moves[1]);
    trigger->SetValue(true);
    // This trigger comes right as the attack ends, within the starter's 0.5 second timer, so the
    // index goes on from 1 to 2. After the one-second pause above it stayed at 1.
    EXPECT_EQ(index->Value(), 2);
}

TEST_F(MeleeTest, LeavingAnAttackStopsHearingTheTriggerBeforeItCutsTheMoveShort) {
    Meet(ByHand);
    const Var<bool> trigger = VariableOf<bool>("Foe", "NextAttackTrigger");
    RunFor(1);
    trigger->SetValue(true);
    RunFor(0.95f);
    ASSERT_EQ(moves.size(), 1);
    // Outlives the test, as the listener does.
    const auto movesWhenTriggered = std::make_shared<std::size_t>(0);
    execution->onFinishMove.Add(execution,
                                [this, trigger, movesWhenTriggered](const Ref<GameObject>&) {
                                    // A count above zero means that the trigger has been set once
                                    // already. The count is taken after SetValue because a chained
                                    // move would start inside that call and be included.
                                    if (*movesWhenTriggered) return;
                                    trigger->SetValue(true);
                                    *movesWhenTriggered = moves.size();
                                });
    // Losing the permission to attack makes the state leave in the middle of its first move, which
    // raises onFinishMove and so runs the listener above.
    VariableOf<bool>("Foe", "AbleToAttackEnemy")->SetValue(false);
    ASSERT_TRUE(RunUntil([&] { return *movesWhenTriggered > 0; }));
    EXPECT_EQ(*movesWhenTriggered, 1u) << "no move was chained as the attack was left";
}

}  // namespace

}  // namespace QZ::Game
