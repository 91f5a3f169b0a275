/*
 * Checks the values tweens report on each quarter-second tick, and when they stop. A shared
 * listener records them in order, so a tween that outlives its end or its owner would show up as
 * extra entries.
 */
#include "engine/animation/Tween.h"

#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

using testing::ElementsAre;

class TweenTest : public WorldTest {
protected:
    static void Quarters(int count) {
        while (count--) World::Current().Tick(0.25f);
    }

    std::vector<float> values;
    Listener<float> record = [this](float value) { values.push_back(value); };
};

TEST_F(TweenTest, ATweenEndsOnItsTargetAndItsCallbackCanStartTheNext) {
    const Ref<Tween> first = Tween::To(0, 8, 0.5f, record);
    first->OnComplete([this] { Tween::To(8, 0, 0.3f, record)->SetEase(Ease::Linear); });
    Quarters(6);
    // The default ease is at 6 of 8 by half time. The second tween, linear over 0.3 seconds, gives
    // 8 * (1 - 0.25 / 0.3) = 1.333 and then exactly 0, although the tick overshoots its end.
    EXPECT_THAT(values, ElementsAre(6, 8, testing::FloatNear(1.333f, 0.001f), 0));
    // A finished tween leaves its references empty.
    EXPECT_FALSE(first);
}

TEST_F(TweenTest, AYoyoRunsUntilItIsKilledOrItsOwnerIsGone) {
    const Ref<Tween> blink =
        Tween::To(Colors::Black, Colors::Red, 0.5f, [this](Color c) { record(c.r); });
    blink->SetEase(Ease::Linear).SetYoyo();
    Quarters(5);
    blink->Kill();

    const Ref<GameObject> owner = CreateGameObject("Owner");
    const Ref<Tween> orphan = Tween::To(0, 1, 1, {owner, [this](float value) { record(value); }});
    DestroyImmediate(owner);
    Quarters(2);
    // All five values come from the blink; the orphan lost its owner before its first tick.
    EXPECT_THAT(values, ElementsAre(0.5f, 1, 0.5f, 0, 0.5f));
    EXPECT_FALSE(orphan);
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
