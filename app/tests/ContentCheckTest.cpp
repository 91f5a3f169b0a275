// What `--check` reports, and that the content that ships has nothing to report.
#include "app/ContentCheck.h"
#include "app/tests/support/ReplayTest.h"
#include "game/GameTypes.h"

namespace QZ::App {

namespace {

// Checking content needs only the registered types and a folder, so no host is set up here and no
// replay is played.
class ContentCheckTest : public testing::Test {
protected:
    ContentCheckTest() { RegisterGameTypes(types); }

    TypeRegistry types;
};

// A new level, or any other file, that `./test` does not play still fails here, by its name.
TEST_F(ContentCheckTest, TheShippedContentAndReplaysHaveNoMistake) {
    EXPECT_THAT(CheckContent(types, RootFolder() + "/content"), IsEmpty());
}

// Plants mistakes among correct entries. `ElementsAre` fixes both the number and the order of the
// reports: scenes, then settings, then replays. The two mistakes of the replay are expected within
// a single report.
TEST_F(ContentCheckTest, EachMistakeNamesItsFileAndPlaceAndTheNearestScene) {
    const TemporaryFolder content;
    content.Write("scenes/levels.json",
                  R"([{"name": "Level1", "objects": []}, {"name": "Level2", "objects": []}])");
    content.Write("scenes/bridge.json", R"({"name": "Bridge", "objects": [
        {"name": "View", "components": [{"type": "Camera", "backgroundColour": [0, 0, 0, 1]}]}]})");
    // Only the middle entry is wrong, hence the index 1 in the report; "Bridge" is found although
    // it lives in a file of its own.
    content.Write("settings/levels.json",
                  R"({"type": "LevelListConfig", "name": "Levels",
                      "_levelScenes": ["Level1", "Levl2", "Bridge"]})");
    content.Write("replays/a.replay", "scene Main\nlevels Level1\nlevels Level2 Brige\n");
    EXPECT_THAT(
        CheckContent(types, content.Path()),
        ElementsAre(
            testing::EndsWith(
                R"(bridge.json: Bridge/View/Camera: no field "backgroundColour"; did you mean "backgroundColor"?)"),
            testing::EndsWith(
                R"(levels.json: Levels._levelScenes[1]: no scene "Levl2"; did you mean "Level2"?)"),
            AllOf(
                HasSubstr(R"(a.replay:1: scene Main: no scene "Main")"),
                HasSubstr(
                    R"(a.replay:3: levels Level2 Brige: no scene "Brige"; did you mean "Bridge"?)"),
                Not(HasSubstr("a.replay:2")))));
}

}  // namespace

}  // namespace QZ::App
