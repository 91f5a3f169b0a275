/*
 * Plays whole levels from scene load to save, and checks the content library and the node menu
 * along the way. A launch builds a new world on a save folder that lives as long as the test, so
 * whatever one launch finds from the last must have come through the files. Signals and panel
 * requests are written into one text in the order they come, which makes the course of a level a
 * single comparison.
 */
#include "engine/serialize/SaveStore.h"
#include "engine/tests/support/TemporaryFolder.h"
#include "game/store/items/InventoryData.h"
#include "game/tests/nodes/GameNodeTest.h"
#include "vorlund-core/blackboards/IVariableBlackboard.h"
#include "vorlund-core/foundation/signals/PanelSignals.h"

namespace QZ::Game {

namespace {

class FlowOfPlayTest : public GameNodeTest {
protected:
    /// A fresh world on the same save folder, run until its level has begun.
    void Launch() {
        // Order matters here: the save folder and the content have to be set on the new world's
        // services, and the listeners registered, before Main is loaded, or the first phases would
        // pass unheard and the saves would not be found.
        RestartWorld();
        heard.clear();
        Service<SaveStore>().SetFolder(folder.Path());
        Service<ContentLibrary>().AddFolder("game/tests/nodes/content");
        for (const std::string phase : {"Initialize", "Start", "End", "Finalize"}) {
            Signal(phase)->Register([this, phase] { heard += phase + " "; });
        }
        Content<PanelRequestSignalContainer>("@assets/OpenPanel")
            ->Register(
                [this](const PanelRequestArg& request) { heard += request.ToString() + " "; });
        Service<SceneManager>().Load("Main");
        Step(3);
    }
    Ref<EventSignalContainer<>> Signal(const std::string& name) {
        return Content<EventSignalContainer<>>("@assets/" + name);
    }

    TemporaryFolder folder;
    std::string heard;
};

TEST_F(FlowOfPlayTest, EachLaunchPlaysTheNextLevelWithWhatTheLastOneSaved) {
    int wins = 0;
    // There are two levels, so the third launch comes round to Alley again. With 0, 1 and 2 wins
    // behind them, the launches find 0, 25 and 50 coins, 0, 2 and 4 gems, and 0, 1 and 2 cups.
    for (const char* level : {"Alley", "Square", "Alley"}) {
        Launch();
        EXPECT_EQ(TakeTrail(), "0");
        EXPECT_TRUE(Service<SceneManager>().Find(level));
        const auto player = Find<IVariableBlackboard>("Player");
        EXPECT_EQ(player->Get<int>("Coins")->Value(), 25 * wins);
        EXPECT_EQ(player->Get<Shared<InventoryData>>("Inventory")->Value()->GetItemCount("Gem"),
                  2 * wins);
        const auto progress = Find<IVariableBlackboard>("Game");
        EXPECT_EQ(progress->Get<Shared<InventoryData>>("Trophies")->Value()->GetItemCount("Cup"),
                  wins);

        Signal("Won")->Raise();
        ++wins;
        Step(2);
        // The request for the Hud falls between Start and End, and no phase may come twice.
        EXPECT_EQ(heard, "Initialize Start Hud End Finalize ");
        EXPECT_FALSE(Service<SceneManager>().Find(level));
    }
    EXPECT_THAT(folder.Files(),
                ElementsAre("ModelPersistentBlackboard.save", "Player.save", "analytics.jsonl"));
    const auto started = [](int level) {
        return fmt::format(R"({{"event":"progression","status":"start","name":"Level {}"}})"
                           "\n",
                           level);
    };
    // The analytics file is added to by each launch and not begun anew, so all three starts are in
    // it.
    EXPECT_EQ(folder.Read("analytics.jsonl"), started(1) + started(2) + started(1));
}

TEST_F(FlowOfPlayTest, TheContentCheckFindsWrongPortsInAGraphThatNothingUses) {
    Service<ContentLibrary>().AddFolder("game/tests/nodes/content");
    AddContent("graphs/bad.json", R"({"type": "FlowScript", "name": "Bad", "nodes": [
        {"id": "level", "node": "GetLevelNode", "Level Index": 1},
        {"id": "wait", "node": "Wait", "Seconds": "<level.Level"}]})");
    // The graph is never run. Exactly two findings are allowed, so the rest of the content must
    // give none: a port name the node does not have, and a text led into a number.
    EXPECT_THAT(
        Service<ContentLibrary>().CheckAll(),
        ElementsAre(
            HasSubstr(R"(Bad.level: no value input, flow output or field "Level Index")"),
            "graphs/bad.json: Bad.wait.Seconds: expected float, but level.Level gives string"));
}

TEST_F(FlowOfPlayTest, NodesInheritWhatTheirMenuEntryLeavesOut) {
    const NodeMenu menu = NodeMenu::Of(types.Find("RaisePanelRequestSignalNode"));
    EXPECT_EQ(menu.category, "Vorlund/Events/Raise");
    EXPECT_EQ(menu.name, "Raise Panel Request Signal");
    EXPECT_EQ(menu.color, "ffff00");
}

}  // namespace

}  // namespace QZ::Game
