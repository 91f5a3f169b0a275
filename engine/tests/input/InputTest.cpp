/*
 * Feeds raw pointer and touch events and checks how they are spread over frames. Several events
 * may arrive between two steps, but a press, the moves after it and the release must show in
 * separate frames, so that game code polling once a frame misses none of them.
 */
#include "engine/input/Input.h"

#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

using InputTest = WorldTest;

TEST_F(InputTest, AWholeDragWithinOneFrameIsSeenStepByStep) {
    Input& input = Service<Input>();
    input.FeedPointer({10, 10}, true);
    input.FeedPointer({20, 10}, true);
    input.FeedPointer({30, 10}, true);
    input.FeedPointer({30, 10}, false);

    std::vector<std::string> frames;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        const auto [held, pressed, released] = input.Pointer();
        frames.push_back(fmt::format("{}{}{}{}", pressed ? "pressed " : "", held ? "held " : "",
                                     released ? "released " : "", input.PointerPosition().x));
    }
    // The press takes the first frame, both moves merge into the second, and the release gets the
    // third.
    EXPECT_THAT(frames, ElementsAre("pressed held 10", "held 30", "released 30", "30"));
}

TEST_F(InputTest, AFingerGoesThroughItsPhases) {
    Input& input = Service<Input>();
    input.FeedTouch(7, {10, 10}, true);
    input.FeedTouch(7, {15, 10}, true);
    Step();
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(input.Touches().at(0).deltaPosition, Vector2(5, 0));
    Step();
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Stationary);
    // A lifted finger stays listed as Ended for one frame and is then removed.
    input.FeedTouch(7, {15, 10}, false);
    Step();
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_TRUE(input.Touches().empty());
}

}  // namespace QZ::Vorlund::Engine
