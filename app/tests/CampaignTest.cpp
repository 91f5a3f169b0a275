// Plays the game as a player does, with the replays in content/replays/.
#include <sstream>

#include "app/tests/support/Command.h"
#include "app/tests/support/ReplayTest.h"
#include "engine/serialize/Json.h"

namespace QZ::App {

namespace {

class CampaignTest : public ReplayTest {
protected:
    static std::string PathOf(const std::string& replay) {
        return fmt::format("{}/content/replays/{}.replay", RootFolder(), replay);
    }

    Outcome PlayCleanly(const Replay& replay) {
        const Outcome outcome = Play(replay);
        EXPECT_EQ(outcome.errors, 0) << outcome.firstError;
        return outcome;
    }

    /// The progression events that were sent, like "start Level 1;fail Level 1;".
    std::string Progression() const {
        std::string events;
        std::istringstream lines(saves.Read("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            const Json event = Json::Parse(line);
            if (const Json* status = event.Find("status"))
                events += status->AsText() + " " + event.Find("name")->AsText() + ";";
        }
        return events;
    }
};

TEST_F(CampaignTest, TheFirstLevelIsWonByAimingAndTheSameWayEachTime) {
    const Replay replay = Replay::Load(PathOf("win"));
    const Outcome first = PlayCleanly(replay);
    EXPECT_EQ(Progression(), "start Level 1;complete Level 1;");

    const TemporaryFolder empty;
    options.saveFolder = empty.Path();
    EXPECT_EQ(Play(replay).ToString(), first.ToString());
}

TEST_F(CampaignTest, AFolderThatCannotBeWrittenIsReportedAndTheWonLevelStillShowsItsPanel) {
    const Replay replay = Replay::Load(PathOf("win"));
    const Outcome saved = PlayCleanly(replay);

    saves.Write("file", "");
    options.saveFolder = saves.Path() + "/file";
    const Outcome lost = Play(replay);
    // One for the folder at the start, and one for each of the two saves of a won level; the
    // replay's wait for the win panel and its expectations after it hold, and it ends alike.
    EXPECT_EQ(lost.errors, 3) << lost.firstError;
    EXPECT_THAT(lost.firstError,
                AllOf(HasSubstr(options.saveFolder), HasSubstr("given by --save-dir")));
    EXPECT_EQ(lost.frames, saved.frames);
    EXPECT_EQ(lost.state, saved.state);
}

TEST_F(CampaignTest, TheFirstLevelIsLostByDoingNothingAndRetried) {
    PlayCleanly(Replay::Load(PathOf("lose")));
    EXPECT_EQ(Progression(), "start Level 1;fail Level 1;start Level 1;");
}

TEST_F(CampaignTest, TheLaterLevelsAreLostByDoingNothingToo) {
    for (const int index : {1, 2}) {
        saves.Write(
            "ModelPersistentBlackboard.save",
            fmt::format(R"({{"Progress_LevelIndex": {{"$type": "int", "$value": {}}}}})", index));
        PlayCleanly(Replay::Parse("tap Play\nwait until visible Lose within 60", "test"));
    }
    EXPECT_EQ(Progression(), "start Level 2;fail Level 2;start Level 3;fail Level 3;");
}

TEST_F(CampaignTest, AReplayPlaysTheLevelsThatItNamesAsTheMenuWould) {
    PlayCleanly(
        Replay::Parse("levels Level2 Level1\ntap Play\nsight AimDirection\n"
                      "aim LampSwitch until visible Lamp1/Shine within 30\n"
                      "expect Game.Level == 1",
                      "test"));
    EXPECT_EQ(Progression(), "start Level 1;");
    EXPECT_THAT([&] { Play("levels Level2 Levl3"); },
                testing::ThrowsMessage<ReplayError>(HasSubstr(
                    R"(test:1: levels Level2 Levl3: no scene "Levl3"; did you mean "Level3"?)")));
}

TEST_F(CampaignTest, TheCampaignWrapsRoundAndAnotherProcessResumesIt) {
    PlayCleanly(Replay::Load(PathOf("campaign")));
    const CommandResult resumed = RunScript(fmt::format(
        "ASAN_OPTIONS=detect_leaks=0 \"$game\" --headless --save-dir '{}' --replay '{}'",
        saves.Path(), PathOf("resume")));
    EXPECT_EQ(resumed.status, 0) << resumed.output;
}

TEST_F(CampaignTest, InAWindowAClickStartsTheLevelAndADragTurnsTheAim) {
    // A slow machine may not show the menu yet, so it tries until the game has ended.
    const CommandResult result = RunInWindow(fmt::format("--replay '{}'", PathOf("window")), R"(
        while xdotool search --name Zyrelstorm mousemove --window %1 270 766 \
            mousedown 1 sleep 0.2 mouseup 1 sleep 0.6 mousemove --window %1 400 400 mousedown 1 \
            sleep 0.3 mousemove --window %1 300 400 sleep 0.3 mouseup 1; do :; done)");
    EXPECT_EQ(result.status, 0) << result.output;
}

}  // namespace

}  // namespace QZ::App
