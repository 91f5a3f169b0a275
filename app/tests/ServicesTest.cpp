/*
 * Runs whole scenes from the tests' content folder and checks that input, path finding, physics,
 * triggers and drawing work together. In the Yard a component added by the test steers a body
 * along a route and keeps a diary of the trigger it crosses. In the Street only the drawn pixels
 * are examined.
 */
#include "app/tests/support/ReplayTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "vorlund-core/movement/PathfindingCalculator.h"
#include "vorlund-core/sensing/TriggerDetector.h"

namespace QZ::App {

namespace {

template <class T>
Ref<T> ComponentOf(std::string_view name) {
    return FindGameObject(name)->GetComponent<T>();
}

/// Walks its body to the flag once that is up, and notes what it passes.
class Errand : public Component {
public:
    std::vector<std::string> diary;

private:
    void WhenStarted() override {
        // The calculator is set up here, before a physics step asks it for a route.
        GetComponent<PathfindingCalculator>()->Initialize();
        const auto gateway = ComponentOf<TriggerDetector>("Gateway");
        gateway->onTriggerEnter.Add({this, [this](const Ref<Collider>& who) { Note(who, "in"); }});
        gateway->onTriggerExit.Add({this, [this](const Ref<Collider>& who) { Note(who, "out"); }});
    }
    void EachPhysicsStep() override {
        const Ref<GameObject> flag = FindGameObject("Flag");
        // The body is left alone until the flag is up, so a tap that misses the button leaves the
        // diary empty.
        if (!flag->ActiveSelf()) return;
        const auto route = GetComponent<PathfindingCalculator>();
        route->SetDestination(flag->GetTransform()->Position());
        route->UpdatePathSearch();
        route->CalculateMovement();
        const auto body = GetComponent<Rigidbody>();
        // The route is flat: its y is the world's z. The body keeps its own vertical speed, so
        // steering does not stop it from falling.
        body->SetVelocity({route->Velocity2D().x, body->Velocity().y, route->Velocity2D().y});
    }
    void Note(const Ref<Collider>& who, const char* what) {
        // Other bodies may cross the gateway too; only this one's passages count.
        if (who->GetGameObject() == GetGameObject()) diary.push_back(what);
    }
};

class ServicesTest : public ReplayTest {
protected:
    ServicesTest() : ReplayTest("app/tests/content") {}
};

TEST_F(ServicesTest, ATappedButtonSendsABodyRoundAWallAndThroughATrigger) {
    options.gizmos = true;
    // The host is made by hand, not through `Play`, because the errand must be added after the
    // scene is loaded and before the replay runs.
    Host host(types, options,
              Replay::Parse("scene Yard\nwait 2\nexpect hidden Flag\ntap Go\nwait 7\nscreenshot " +
                                saves.Path() + "/yard.png",
                            "yard"));
    const auto errand = FindGameObject("Walker")->AddComponent<Errand>();
    host.Run();
    EXPECT_THAT(errand->diary, ElementsAre("in", "out"));
    EXPECT_THAT(errand->GetTransform()->Position(), IsNear({0, 0, 5}, 0.2f));
    // The hex escape ends before "P", which is no hex digit, so these are the four bytes that open
    // a PNG file.
    EXPECT_THAT(saves.Read("yard.png"), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(Service<Graphics>().CaptureScreen().At(150, 100), (Pixel{0x35, 0xe0, 0xff, 0xff}));
    EXPECT_EQ(host.Finish().firstError, "");
}

TEST_F(ServicesTest, TheStreetIsDrawnUnderItsSkyWithLitWindows) {
    const Outcome outcome = Play(Replay::Parse("scene Street\nwait 0.5", "street"), [] {
        const Bitmap screen = Service<Graphics>().CaptureScreen();
        // Two points in the same column are compared, so the test asks for a difference in blue
        // and not for exact colours.
        EXPECT_GT(screen.At(285, 570).b, screen.At(285, 940).b + 30);
        int lit = 0;
        for (int y = 700; y < 960; ++y) {
            for (int x = 0; x < 120; ++x) lit += screen.At(x, y).r > 150;
        }
        // The counted area has 120 x 260 = 31200 pixels, so between about 1% and 19% of them must
        // be bright: some windows are lit, but the wall is not.
        EXPECT_THAT(lit, testing::AllOf(testing::Gt(300), testing::Lt(6000)));
    });
    EXPECT_EQ(outcome.firstError, "");
}

}  // namespace

}  // namespace QZ::App
