/*
 * Presses keys in a small world with a camera and checks the picture files that appear in a
 * temporary folder. One component answers the space bar with a single delayed picture, the other
 * answers F8 with a numbered series. File names carry the enlarged size, and the last test reads a
 * picture's header to learn its real one.
 */
#include "engine/camera/Camera.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tests/support/TemporaryFolder.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

using testing::MatchesRegex;

/// These draw, which the framework's own tests never do.
class ScreenshotTest : public CoreTest {
protected:
    ScreenshotTest() {
        // Pictures are saved beside the data folder, so it is put one level down to keep them
        // inside the temporary folder.
        Service<Device>().dataFolder = folder.Path() + "/Assets";
        Screen::SetSize({32, 16});
        LoadObject(
            R"({"tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "ScreenCapture"},
            {"type": "ScreenshotTaker", "screenshot_PC": false, "android_width": 8, "android_height": 4, "enlarge": 2}]})");
    }

    // The extra step after the release lets the components see the key go up.
    void Hold(KeyCode key, int frames) {
        Service<Input>().FeedKey(key, true);
        Step(frames);
        Service<Input>().FeedKey(key, false);
        Step();
    }

    TemporaryFolder folder;
};

TEST_F(ScreenshotTest, SpaceCapturesTheScreenOnceAndALittleLater) {
    Hold(KeyCode::Space, 2);
    // Three frames have passed and nothing is written yet; the picture comes during the next 0.2
    // seconds, and just one although the key was held for two frames.
    EXPECT_THAT(folder.Files(), IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(
        folder.Files(),
        ElementsAre(MatchesRegex(R"(Screenshots/screen_32x16_[0-9]{2}\.[0-9]{3}_TR\.png)")));
}

TEST_F(ScreenshotTest, AHeldKeyTakesANumberedSeriesInEveryFrame) {
    // Two frames held give the numbers 1 and 2. The size in the name is 8x4 times the `enlarge` of
    // 2.
    Hold(KeyCode::F8, 2);
    EXPECT_THAT(
        folder.Files(),
        ElementsAre(MatchesRegex(R"(screenshots/1_ANDROID\+screen_16x8_[-0-9]{10}_[-0-9]{8}\.png)"),
                    HasSubstr("/2_ANDROID")));
}

TEST_F(ScreenshotTest, TheAppleSetIsTakenAtItsOwnSizesAndEnlargedOnlyInItsNames) {
    // The fixture's own taker would answer F8 as well and add its Android pictures to the set, so
    // it goes first, with a step for the removal to take effect.
    Destroy(Camera::Main()->GetGameObject());
    Step();
    LoadObject(R"({"tag": "MainCamera", "components": [{"type": "Camera"},
        {"type": "ScreenshotTaker", "screenshot_iOS": true, "iOS_isPortrait": true,
         "screenshot_Android": false, "screenshot_PC": false, "enlarge": 2}]})");
    Hold(KeyCode::F8, 1);
    const std::vector<std::string> files = folder.Files();
    ASSERT_EQ(files.size(), 6);
    EXPECT_THAT(files[0], HasSubstr("/1_IOS_3.5_PORTRAIT+screen_1280x1920_"));
    EXPECT_THAT(files, Contains(HasSubstr("/1_IOS_iPadPro_PORTRAIT+screen_4096x5464_")));
    // A picture's width and height stand at bytes 16 and 20 of its file, most significant first.
    const std::string bytes = folder.Read(files[0]);
    const auto number = [&](int at) {
        int value = 0;
        // The cast matters for bytes from 128 up, which a signed `char` would make negative. A
        // width of 640 is stored as 0, 0, 2, 128, and 2 * 256 + 128 = 640.
        for (int i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    EXPECT_EQ(Vector2Int(number(16), number(20)), Vector2Int(640, 960));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
