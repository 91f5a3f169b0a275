/*
 * Watches for the space key late in each frame and, on a press, starts a coroutine that waits,
 * builds a name from the screen size and the clock, and then saves and logs the picture.
 */
#include "vorlund-core/foundation/development/ScreenCapture.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "vorlund-core/foundation/extensions/TextExtensions.h"

namespace QZ::Vorlund::Core {

namespace {

Routine Capture() {
    co_await Seconds{0.1f};
    co_await EndOfFrame{};
    const std::string name = ScreenCapture::GetFilename(Screen::Width(), Screen::Height());
    Screen::Capture(name);
    Log::Info(name);
}

}  // namespace

std::string ScreenCapture::GetFilename(int width, int height) {
    // Both parts of the name come from one reading of the clock, so they can't disagree: 7045 ms
    // into a minute prints as 07.045.
    const std::int64_t now = TimeExtension::GetTime();
    return fmt::format("{}/Screenshots/screen_{}x{}_{}.{:03}_TR.png",
                       KStringExtension::Without(Service<Device>().dataFolder, "/Assets"), width,
                       height, TimeExtension::FormatLocal(now, "%S"), now % 1000);
}

void ScreenCapture::EachLateFrame() {
    if (Service<Input>().Key(KeyCode::Space).pressed) StartRoutine(Capture());
}

}  // namespace QZ::Vorlund::Core
