/*
 * Checks how pointer and finger input becomes swipes, long presses, button presses and touch
 * states. Most tests play a gesture through the simulated pointer, let time run and compare the
 * text that the listeners appended to one shared string. Others feed positions to an input object
 * and update it by hand, frame by frame. Times and distances are picked on both sides of a limit,
 * so a changed limit shows up as a different text.
 */
#include "engine/tests/support/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "vorlund-core/input/CustomButton.h"
#include "vorlund-core/input/SwipeInput.h"
#include "vorlund-core/input/SwipeManager.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

class GesturesTest : public CoreTest {
protected:
    /// From the screen's middle. Gives what was heard meanwhile.
    std::string Gesture(float holdSeconds, Vector2 move, float thenSeconds = 0) {
        const Vector2 start(270, 480);
        Pointer::Hold(start);
        RunFor(holdSeconds);
        // The move comes after the hold, so a long hold followed by a wide move tests which of the
        // two wins.
        Pointer::Hold(start + move);
        Pointer::Release();
        // Time after the release gives a late long press the chance to be heard, so an empty
        // result also rules that out.
        RunFor(thenSeconds);
        // Hands over the text and empties it in one go, so the next gesture in the same test
        // starts from nothing.
        return std::exchange(heard, {});
    }

    void LoadButton() {
        // The list is the scroll view's content and is 2000 high, so it lies under the middle of
        // the screen, where the gestures start, and has room to scroll.
        LoadObject(
            R"({"components": [{"type": "Canvas"}, {"type": "ScrollView", "content": "#List"}],
            "children": [{"name": "List", "components": [{"type": "Image"}, {"type": "CustomButton"},
                {"type": "RectTransform", "anchor": "TopEdge", "size": [0, 2000]}]}]})");
        Find<CustomButton>("List")->onPress.AddListener([&] { heard += "press"; });
        Find<CustomButton>("List")->onLongPress.AddListener([&] { heard += "long"; });
        Step();
    }

    std::string heard;
};

TEST_F(GesturesTest, DirectionsAreEighthsOfACircle) {
    using enum SwipeDirection;
    // Each direction covers 45 degrees around its axis, 22.5 to either side. So (-1, 3), about 18
    // degrees off vertical, is still Up, while (1, 2), about 27 degrees off, is UpRight. A zero
    // vector has no angle and counts as Up.
    const std::pair<Vector2, SwipeDirection> cases[] = {
        {{0, 0}, Up},         {{-1, 3}, Up},        {{1, 2}, UpRight},
        {{3, -1}, Right},     {{1, -1}, DownRight}, {{0, -1}, Down},
        {{-1, -1}, DownLeft}, {{-1, 0}, Left},      {{-1, 1}, UpLeft}};
    for (const auto& [vector, direction] : cases) {
        EXPECT_EQ(SwipeManager::GetSwipeDirection(vector), direction);
    }
}

TEST_F(GesturesTest, AGestureIsASwipeALongPressOrNothing) {
    CreateGameObject("Swipes")->AddComponent<SwipeManager>()->onLongPress.Add(
        [&] { heard += "long"; });
    SwipeManager::onSwipe().Add([&](const SwipeAction& action) { heard += action.ToString(); });
    EXPECT_EQ(Gesture(0, {120, 0}),
              "[SwipeAction: Right, From (270, 480), To (390, 480), Delta (120, 0), Time 0.03s]");
    // A move of 99 is too short for a swipe and is too quick for a long press, so nothing is
    // heard.
    EXPECT_EQ(Gesture(0, {99, 0}), "");
    // Once the long press has fired, the same 120 that made a swipe above no longer counts as one.
    EXPECT_EQ(Gesture(0.7f, {120, 0}), "long");
}

TEST_F(GesturesTest, AStraightDownSwipeIsDown) {
    CreateGameObject("Swipes")->AddComponent<SwipeManager>();
    SwipeManager::onSwipe().Add([&](const SwipeAction& action) { heard += action.ToString(); });
    // Screen y grows upward, so a downward move of 150 ends at 480 - 150 = 330.
    EXPECT_EQ(Gesture(0, {0, -150}),
              "[SwipeAction: Down, From (270, 480), To (270, 330), Delta (0, -150), Time 0.03s]");
}

TEST_F(GesturesTest, ASwipeIsRecordedUpToItsLastPressedPoint) {
    const auto swipe = CreateGameObject("Swipe")->AddComponent<SwipeInput>();
    std::vector<SwipeInput::Data> swipes;
    swipe->onSwipeEnd.Add([&](const SwipeInput::Data& data) { swipes.push_back(data); });
    for (const auto& [y, held] :
         {std::pair(10, true), {10, true}, {40, true}, {90, false}, {90, false}}) {
        Pointer::Feed(Vector2(0, y), held);
        swipe->UpdateSwipe();
    }
    ASSERT_EQ(swipes.size(), 1u);
    // The repeated point at 10 is stored once, and 90 is left out because the pointer is no longer
    // pressed there. The distance is therefore 40 - 10 = 30, while the duration still counts three
    // frames. The second released update must not end the swipe again.
    EXPECT_THAT(swipes[0].Points, testing::ElementsAre(Vector2(0, 10), Vector2(0, 40)));
    EXPECT_EQ(swipes[0].OriginToEndDistance, 30);
    EXPECT_FLOAT_EQ(swipes[0].SwipeApproxDistance, 0.04f);
    EXPECT_FLOAT_EQ(swipes[0].SwipeDuration, 3 * FrameTime);
}

TEST_F(GesturesTest, OnlyAFingersFirstFrameIsATouchdown) {
    TouchDownInput input;
    Pointer::Hold({5, 5});
    for (const bool held : {true, true, false}) Service<Input>().FeedTouch(0, {}, held);
    // Update runs before Step, so the first character is read before the fed touches arrive. The
    // second is the finger's first frame, the third finds it still held, and the last two come
    // after it has lifted.
    for (int frame = 0; frame < 5; ++frame, Step()) {
        input.Update();
        heard += input.IsTouchdown() ? '1' : '0';
    }
    EXPECT_EQ(heard, "01000");
}

TEST_F(GesturesTest, ACustomButtonIsPressedHeldOrScrolled) {
    LoadButton();
    EXPECT_EQ(Gesture(0.35f, {}, 1), "press");
    EXPECT_EQ(Gesture(0.5f, {}, 1), "long");
    EXPECT_EQ(Gesture(0, {0, 40}, 1), "");
    // The button heard nothing from the 40 pixel drag because it was passed on to the scroll view,
    // which moved the list by the same amount.
    EXPECT_EQ(Find<RectTransform>("List")->position.y, 40);
}

TEST_F(GesturesTest, AButtonOutsideAnyScrollViewIsDraggedWithoutPassingTheDragOn) {
    LoadObject(R"({"components": [{"type": "Canvas"}], "children": [{"name": "Lone",
        "components": [{"type": "Image"}, {"type": "CustomButton"},
            {"type": "RectTransform", "anchor": "TopEdge", "size": [0, 2000]}]}]})");
    Find<CustomButton>("Lone")->onPress.AddListener([&] { heard += "press"; });
    Step();
    EXPECT_EQ(Gesture(0, {0, 40}, 1), "");
    // A press after the drag must work again, so the drag may leave no state behind that blocks
    // it.
    EXPECT_EQ(Gesture(0.2f, {}, 1), "press");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GesturesTest, AReleaseDuringADragCancelsTheLongPress) {
    LoadButton();
    EXPECT_EQ(Gesture(0, {40, 0}, 1), "") << "no long press comes after the release";
}

TEST_F(GesturesTest, AButtonSwitchedOffWhileHeldFiresNoLongPress) {
    LoadButton();
    Pointer::Hold({270, 480});
    RunFor(0.2f);
    Find<CustomButton>("List")->SetEnabled(false);
    // Together with the 0.2 seconds before, this is well past the 0.5 that gives a long press on
    // an enabled button.
    RunFor(1);
    Pointer::Release();
    EXPECT_EQ(heard, "");
}

TEST_F(GesturesTest, APlaceIsTouchedWhilePressedAndNoLongerOnceSwitchedOff) {
    LoadObject(R"({"components": [{"type": "Canvas"}], "children": [{"name": "Pad",
        "components": [{"type": "Image"}, {"type": "TouchablePlace"},
            {"type": "RectTransform", "anchor": "TopEdge", "size": [0, 2000]}]}]})");
    const auto place = Find<TouchablePlace>("Pad");
    Step();
    Pointer::Hold({270, 480});
    Step();
    EXPECT_TRUE(place->IsBeingTouched());
    Pointer::Release();
    Step();
    EXPECT_FALSE(place->IsBeingTouched());
    Pointer::Hold({270, 480});
    Step();
    place->SetEnabled(false);
    // The release comes while the place is switched off, so the touch has to be cleared without
    // it. Otherwise the place would still count as touched after it is switched on again.
    Pointer::Release();
    Step();
    place->SetEnabled(true);
    EXPECT_FALSE(place->IsBeingTouched());
}

}  // namespace

}  // namespace QZ::Vorlund::Core
