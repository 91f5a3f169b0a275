/*
 * Tests the fade between hidden and visible, with time advanced by hand. Begin loads an operator
 * from JSON, starts it and records its events in the order they are raised; Advance ticks the
 * world and then updates the operator. The tests compare the output with points on the fade curve
 * and check that each event comes once and in order.
 */
#include "vorlund-core/visibility/VisibilityOperator.h"

#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

using testing::ElementsAre;

// Gives the operator a component to live in, so that it can be loaded from content like any field.
struct Fader : Component {
    static void Describe(TypeBuilder<Fader> type) {
        type.Base<Component>().Field("fade", &Fader::fade);
    }

    VisibilityOperator fade;
};

class VisibilityOperatorTest : public CoreTest {
protected:
    VisibilityOperatorTest() { types.Add<Fader>(); }

    // The given text is pasted into the JSON object of the operator. Listeners are added after the
    // operator has begun, so whatever that raises is not recorded.
    VisibilityOperator& Begin(const std::string& fields =
                                  R"("operatorSettings": {"type": "VisibilityOperatorSettings"})") {
        VisibilityOperator& fade =
            LoadObject(R"({"name": "Fader", "components": [{"type": "Fader", "fade": {)" + fields +
                       "}}]}")
                ->GetComponent<Fader>()
                ->fade;
        fade.Begin();
        VisibilityEvents& events = *fade.GetVisibilityEvents();
        events.onStartAppearing.AddListener([this] { heard.push_back("appearing"); });
        events.onStartHiding.AddListener([this] { heard.push_back("hiding"); });
        events.onFullVisible.AddListener([this] { heard.push_back("visible"); });
        events.onFullHidden.AddListener([this] { heard.push_back("hidden"); });
        return fade;
    }

    static bool Advance(VisibilityOperator& fade, float seconds) {
        // The tick comes first, so that the update sees the time of the new frame.
        World::Current().Tick(seconds);
        return fade.Update();
    }

    std::vector<std::string> heard;
};

TEST_F(VisibilityOperatorTest, AFadeFollowsItsCurveThenStopsAndThenGoesInactive) {
    VisibilityOperator& fade = Begin();
    fade.onActiveStatusChanged.AddListener([this](bool on) { heard.push_back(on ? "on" : "off"); });
    fade.Show();
    fade.Show();
    for (const float expected : {0.15625f, 0.5f, 0.84375f, 1.0f}) {
        EXPECT_TRUE(Advance(fade, 0.125f));
        EXPECT_FLOAT_EQ(fade.VisibilityPercentage(), expected);
    }
    EXPECT_FALSE(fade.Update());
    EXPECT_TRUE(fade.IsActive());
    EXPECT_FALSE(fade.Update());
    EXPECT_THAT(heard, ElementsAre("appearing", "on", "visible", "off"));
}

TEST_F(VisibilityOperatorTest, TurningBackRetracesTheInterruptedFade) {
    VisibilityOperator& fade =
        Begin(R"("visibleAtStart": true, "showDuration": 9, "hideDuration": 0.5)");
    fade.ToggleVisibility();
    Advance(fade, 0.25f);
    fade.ToggleVisibility();
    Advance(fade, 0.125f);
    EXPECT_FLOAT_EQ(fade.VisibilityPercentage(), 0.84375f);
    Advance(fade, 0.25f);
    EXPECT_THAT(heard, ElementsAre("hiding", "appearing", "visible"));
}

// A tick of zero seconds must neither end nor drop the fade, and the one after completion must not
// raise "visible" again.
TEST_F(VisibilityOperatorTest, APausedFrameDoesNotCancelAFade) {
    VisibilityOperator& fade = Begin();
    fade.Show();
    Advance(fade, 0);
    EXPECT_TRUE(fade.IsAppearing());
    fade.CompleteCurrent();
    EXPECT_EQ(fade.VisibilityPercentage(), 1);
    Advance(fade, 0);
    EXPECT_THAT(heard, ElementsAre("appearing", "visible"));
}

// With no duration given, a single tick of 0.01 seconds completes a fade in either direction.
TEST_F(VisibilityOperatorTest, AFadeWithoutDurationEndsAtOnceOnItsExactValue) {
    VisibilityOperator& fade = Begin(R"("hiddenValue": 0.1, "visibleValue": 90)");
    EXPECT_EQ(fade.VisibilityPercentage(), 0.1f);
    fade.Show();
    Advance(fade, 0.01f);
    fade.Hide();
    Advance(fade, 0.01f);
    EXPECT_THAT(heard, ElementsAre("appearing", "visible", "hiding", "hidden"));
}

// Setting the output works back to the elapsed time. An output of 0.15625 is a quarter of the way
// into the show, 0.125 seconds, but three quarters into the hide, 0.375 seconds. The time found
// need only be within 0.003 seconds.
TEST_F(VisibilityOperatorTest, SettingTheOutputMovesTheFadeOnEitherSide) {
    VisibilityOperator& fade = Begin();
    fade.Show();
    fade.SetVisibilityPercentage(0.15625f);
    EXPECT_NEAR(fade.ElapsedShowTime(), 0.125f, 0.003f);
    fade.SetVisible();
    fade.Hide();
    fade.SetVisibilityPercentage(0.15625f);
    EXPECT_NEAR(fade.ElapsedHideTime(), 0.375f, 0.003f);
}

}  // namespace

}  // namespace QZ::Vorlund::Core
