/*
 * Runs the built program in a process of its own and judges it by its exit status and its output.
 * Replays are written to a temporary folder and play in the tests' Yard scene. The expected
 * statuses are 0 for success, 1 for a run that failed and 2 for arguments that cannot be used.
 */
#include "app/tests/support/Command.h"
#include "app/tests/support/ReplayTest.h"

namespace QZ::App {

namespace {

class ProgramTest : public testing::Test {
protected:
    // Each call overwrites the same file, so the arguments it returned before now lead to the
    // newest replay.
    std::string Arguments(const std::string& replay) {
        folder.Write("test.replay", "scene Yard\n" + replay);
        return fmt::format("--content '{}/app/tests/content' --replay '{}/test.replay'",
                           RootFolder(), folder.Path());
    }

    const TemporaryFolder folder;
};

TEST_F(ProgramTest, TheExitStatusAndTheLastWordsTellHowItWent) {
    // Each row holds an option, the replay's text, the exit status and words to find in the
    // output. Half a second at 60 frames a second gives the 30 frames of the first row.
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        {"--headless", "wait 0.5", 0, "frames=30 errors=0 state="},
        {"--headless", "expect visible Flag", 1, "frames=0 errors=1 state="},
        {"--headless", "scene Yart", 1, "did you mean"},
        {"--check", "", 0, ""},
        {"--help", "", 0, "--save-dir"},
        {"--seed many", "", 2, "--seed"},
        {"", "wait 1", 1, "There is no display"},
    };
    for (const auto& [option, replay, status, words] : cases) {
        const CommandResult result = RunScript(
            fmt::format("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 \"$game\" {} {}",
                        Arguments(replay), option));
        EXPECT_EQ(result.status, status) << option << " " << replay << "\n" << result.output;
        EXPECT_THAT(result.output, HasSubstr(words));
    }
}

TEST_F(ProgramTest, HeadlessWithoutAReplaySaysThatItNeedsOne) {
    const CommandResult result = RunScript("ASAN_OPTIONS=detect_leaks=0 \"$game\" --headless");
    EXPECT_EQ(result.status, 2) << result.output;
    EXPECT_THAT(result.output, HasSubstr("--headless requires --replay"));
}

TEST_F(ProgramTest, AClickInAResizedWindowPressesTheButtonUnderIt) {
    // The replay succeeds only if the flag shows within 20 seconds, so status 0 means that the
    // click at the new size reached the button.
    const CommandResult result =
        RunInWindow(Arguments("wait until visible Flag within 20"),
                    "windowsize --sync %1 270 480 sleep 1 mousemove --window %1 135 428 click 1");
    EXPECT_EQ(result.status, 0) << result.output;
}

}  // namespace

}  // namespace QZ::App
