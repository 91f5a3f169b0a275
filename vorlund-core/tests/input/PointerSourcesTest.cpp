/*
 * Checks the sources that turn a pointer or finger into a vector: an on-screen joystick, a
 * per-frame drag delta and a drag scaled to the screen. Each test moves the pointer in small steps
 * and reads the source after each one, so the expected values depend on the positions before. One
 * test covers the lookup of sources by input key, including a second source that claims a taken
 * key.
 */
#include "engine/device/Device.h"
#include "engine/render/Screen.h"
#include "engine/tests/support/Pointer.h"
#include "vorlund-core/input/DragDeltaInput.h"
#include "vorlund-core/input/DragInput.h"
#include "vorlund-core/input/MobileJoystick.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

class PointerSourcesTest : public CoreTest {
protected:
    /// On a canvas with two pixels to a unit, so that the stick reaches 80 pixels.
    Ref<MobileJoystick> LoadJoystick(const std::string& fields) {
        // The text in fields is pasted in after a comma as the joystick's last members, so it must
        // hold at least one JSON member and no trailing comma.
        Screen::SetSize({1080, 1920});
        LoadObject(R"({"components": [{"type": "Canvas"},
            {"type": "MobileJoystickDisplayer", "displayedJoystick": "#self",
             "anchorTransform": "#Base", "stickTransform": "#Knob"},
            {"type": "MobileJoystick", "usedCanvas": "#self", "outputScale": 3, )" +
                   fields + R"(}],
            "children": [{"name": "Base", "components": [{"type": "RectTransform"}],
                "children": [{"name": "Knob", "components": [{"type": "RectTransform"}]}]}]})");
        return FindComponent<MobileJoystick>();
    }
};

TEST_F(PointerSourcesTest, TheStickHasADeadZoneAndALimitAndSpringsBack) {
    const auto stick = LoadJoystick(R"("useContinuousMovement": false)");
    Pointer::Hold({300, 300});
    Pointer::Hold({303, 300});
    // Three pixels are inside the dead zone: the output stays zero although the knob already
    // follows the pointer.
    EXPECT_EQ(stick->OutputVector(), Vector2());
    EXPECT_EQ(Pointer::MiddleOf(Find("Knob")), Vector2(303, 300));

    Pointer::Hold({340, 300});
    // 40 of 80 pixels is half, times the output scale of 3 gives 1.5. The vector has the full
    // length 3 nevertheless, because continuous movement is off and it carries the direction
    // alone.
    EXPECT_FLOAT_EQ(stick->OutputMagnitude(), 1.5f);
    EXPECT_EQ(stick->OutputVector(), Vector2(3, 0));
    Pointer::Hold({300, 800});
    // The pull of 500 pixels is cut to the reach of 80.
    EXPECT_FLOAT_EQ(stick->RawMagnitude(), 80);

    Pointer::Release();
    EXPECT_FALSE(stick->HasInput());
    // The stick returns at 1000 pixels a second, so one frame after the release it is part of the
    // way back from 80.
    EXPECT_NEAR(stick->RawVector().y, 80 - 1000 * FrameTime, 0.01f);
    Step(5);
    EXPECT_EQ(stick->OutputVector(), Vector2());

    Pointer::Hold({370, 370});
    // The press is about 99 pixels from the old base, which is beyond the stick's reach and yet
    // does not move the base.
    EXPECT_EQ(Pointer::MiddleOf(Find("Base")), Vector2(300, 300)) << "a press nearby keeps it";
}

TEST_F(PointerSourcesTest, TheAnchorTrailsThePointerAndAReleaseAlwaysEndsIdle) {
    const auto stick = LoadJoystick(R"("useDeadzoning": false)");
    Pointer::Hold({300, 300});
    Pointer::Hold({600, 300});
    // The pointer is 300 away and the stick reaches 80, so the anchor lags by 220 and makes up ten
    // times that per second. It comes to rest 80 short of the pointer, at 600 - 80 = 520.
    EXPECT_NEAR(stick->AnchorPointDelta().x, 220 * 10 * FrameTime, 0.01f);
    RunFor(1);
    EXPECT_NEAR(Pointer::MiddleOf(Find("Base")).x, 520, 0.1f);
    Pointer::Release();
    EXPECT_EQ(stick->OutputMagnitude(), 0);
    // A pointer that moves without being pressed must not wake the stick.
    Pointer::Feed({900, 900}, false);
    EXPECT_EQ(stick->OutputMagnitude(), 0);
}

TEST_F(PointerSourcesTest, TheFirstSourceKeepsItsKeyUntilItGoesItself) {
    AddContent("keys/test.json", R"({"type": "InputKey", "each": ["Move", "Other"]})");
    const auto key = Content<InputKey>("@keys/Move");
    const char* source =
        R"({"components": [{"type": "DragDeltaInput", "inputKey": "@keys/Move"}]})";
    const auto first = LoadObject(source)->GetComponent<InputGenerator>();
    // The second source asks for a taken key and gets an error. Its end must not remove the entry,
    // which belongs to the first.
    DestroyImmediate(LoadObject(source));
    EXPECT_EQ(TakeErrors().size(), 1u);
    first->SetInputKey(Content<InputKey>("@keys/Other"));
    // Giving the source another key does not move its entry: it is still found under the old one
    // until it is destroyed.
    EXPECT_EQ(InputGenerator::FindInputGenerator(key), first);
    DestroyImmediate(first);
    EXPECT_THROW(InputGenerator::FindInputGenerator(key), KeyNotFoundError);
}

TEST_F(PointerSourcesTest, ADragDeltaIsOneFramesMovementAndTheActiveFlagRestartsItFromTheOrigin) {
    using enum DragDeltaInput::State;
    const auto source =
        LoadObject(R"({"components": [{"type": "DragDeltaInput", "outputFactor": 2}]})")
            ->GetComponent<DragDeltaInput>();
    int deactivations = 0;
    source->OnDeactivateInput.AddListener([&] { ++deactivations; });
    Pointer::Hold({100, 100});
    EXPECT_EQ(source->OutputVector(), Vector2());
    EXPECT_EQ(source->CurrentState(), Tracking);
    Pointer::Hold({103, 104});
    // The movement of (3, 4) times the output factor of 2.
    EXPECT_EQ(source->OutputVector(), Vector2(6, 8));
    EXPECT_FLOAT_EQ(source->NormalizedOutputMagnitude(), 1);

    source->SetIsActive(false);
    source->SetIsActive(false);
    EXPECT_EQ(deactivations, 1);
    Pointer::Hold({103, 104});
    // The pointer has not moved, but switching the flag set the last point back to the origin, so
    // the whole position counts: 2 * (103, 104). Output goes on while the source is inactive.
    EXPECT_EQ(source->OutputVector(), Vector2(206, 208));
    source->SetIsActive(true);
    Pointer::Hold({3, 4});
    EXPECT_EQ(source->OutputVector(), Vector2(6, 8));

    Pointer::Release();
    EXPECT_FALSE(source->HasInput());
    EXPECT_EQ(source->CurrentState(), Idle);
    // The last vector survives the release, so a reader has to ask HasInput before using it.
    EXPECT_EQ(source->OutputVector(), Vector2(6, 8));
}

TEST_F(PointerSourcesTest, ADragIsScaledToTheScreenAndAPhoneReadsItsFingers) {
    const auto drag = CreateGameObject("Aim")->AddComponent<DragInput>();
    const auto read = [&] {
        drag->CheckForTouch();
        drag->UpdateDrag();
        return drag->DeltaVector().x;
    };
    Pointer::Hold({100, 100});
    EXPECT_EQ(read(), 0);
    Pointer::Hold({250, 100});
    // Pixels are scaled by two thirds on this screen: 150 become 100 here, and the finger's -30
    // become -20 below.
    EXPECT_FLOAT_EQ(read(), 100);

    Service<Device>().platform = RuntimePlatform::Android;
    // The pointer is still held, but on a phone it is ignored and no finger is down yet.
    EXPECT_EQ(read(), 0);
    for (const auto& [x, expected] : {std::pair(400.f, 0.f), {370, -20}}) {
        Service<Input>().FeedTouch(7, {x, 0}, true);
        Step();
        EXPECT_FLOAT_EQ(read(), expected);
    }
}

TEST_F(PointerSourcesTest, ADragOnAPhoneFollowsTheFirstFingerWhileOthersMove) {
    Service<Device>().platform = RuntimePlatform::Android;
    const auto drag = CreateGameObject("Aim")->AddComponent<DragInput>();
    const auto touch = [&](std::vector<std::pair<int, Vector2>> fingers) {
        for (const auto& [id, position] : fingers) Service<Input>().FeedTouch(id, position, true);
        Step();
        drag->CheckForTouch();
        drag->UpdateDrag();
        return drag->DeltaVector();
    };
    EXPECT_EQ(touch({{1, {500, 500}}}), Vector2());
    EXPECT_EQ(touch({{1, {500, 500}}, {2, {900, 100}}}), Vector2()) << "a second finger lands";
    EXPECT_EQ(touch({{1, {500, 500}}, {2, {600, 300}}}), Vector2()) << "and moves alone";
    // Finger 1 moves by (150, -60), which scales to (100, -40). The position checked next is in
    // unscaled pixels.
    EXPECT_EQ(touch({{1, {650, 440}}, {2, {600, 300}}}), Vector2(100, -40));
    EXPECT_EQ(drag->InputPosition(), Vector3(650, 440, 0));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
