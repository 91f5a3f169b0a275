/*
 * Plays short replays in the Practice scene and then measures the hero's parts while the world
 * still stands. `Practise` puts the scene line in front of the text and hands `examine` to `Play`,
 * which runs it once the replay is over. Each test ends by checking that the replay itself gave no
 * error.
 */
#include "app/tests/support/ReplayTest.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SinuoSpline.h"
#include "vorlund-core/blackboards/IVariableBlackboard.h"

namespace QZ::App {

namespace {

class CharactersTest : public ReplayTest {
protected:
    static Ref<Transform> Place(std::string_view name) {
        return FindGameObject(name)->GetTransform();
    }
    Outcome Practise(const std::string& text, const std::function<void()>& examine) {
        return Play(Replay::Parse("scene Practice\n" + text, "test"), examine);
    }
};

TEST_F(CharactersTest, ThePracticeReplayPlaysWithoutAnError) {
    const Outcome outcome = Play(Replay::Load(RootFolder() + "/content/replays/practice.replay"));
    EXPECT_EQ(outcome.errors, 0) << outcome.firstError;
}

TEST_F(CharactersTest, TheHeroKeepsToTheBendAndItsAimToItsArcs) {
    const Outcome outcome = Practise("wait 16\npress 0 0\ndrag 1 1 0.1\nwait 0.1", [] {
        const Vector3 hero = Place("Hero/Body")->Position();
        const auto track = Place("Track")->GetComponent<SinuoSpline>();
        EXPECT_GT(hero.x, 3);
        // The track's nearest point is worked out from the hero's own position, so this measures
        // how far it strays sideways, not how far along it has come.
        EXPECT_LT(Distance(hero, track->WorldPosition(track->NearestParameter(hero))), 0.6);
        EXPECT_NEAR(Place("Yaw")->LocalEulerAngles().y, 60, 0.5);
        // A pitch of -28 degrees is read back as 332.
        EXPECT_NEAR(Place("Pitch")->LocalEulerAngles().x, 360 - 28, 0.5);
    });
    EXPECT_EQ(outcome.errors, 0) << outcome.firstError;
}

TEST_F(CharactersTest, AHeroWithoutHealthStopsAndLiesFlatWhereverItAimed) {
    const Outcome outcome = Practise("wait 1", [] {
        Place("Hero")->GetComponent<IVariableBlackboard>()->Get<float>("Health")->SetValue(0);
        // The replay is over by now, so the test ticks the world itself, for 120 frames or two
        // seconds.
        for (int frame = 0; frame < 120; ++frame) World::Current().Tick(Replay::FrameTime);
        EXPECT_GT(Place("Hero/Body/Figure/Hips/Chest")->Forward().y, 0.95);
        EXPECT_LT(Length(Place("Hero/Body")->GetComponent<Rigidbody>()->Velocity()), 0.01);
    });
    EXPECT_EQ(outcome.errors, 0) << outcome.firstError;
}

}  // namespace

}  // namespace QZ::App
