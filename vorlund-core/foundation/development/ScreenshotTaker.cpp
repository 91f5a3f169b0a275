/*
 * Renders the main camera into bitmaps of set sizes and saves them as PNG files. Late in each
 * frame, the key or a one-time request starts a series, which raises the stored picture number and
 * then takes the shots of the platforms that are switched on. A shot is rendered, made opaque
 * unless transparency is wanted, named, saved and logged.
 */
#include "vorlund-core/foundation/development/ScreenshotTaker.h"

#include "engine/camera/Camera.h"
#include "engine/device/Device.h"
#include "engine/serialize/SaveStore.h"
#include "vorlund-core/foundation/extensions/TextExtensions.h"

namespace QZ::Vorlund::Core {

namespace {

// Kept in landscape, longer side first; TakeSeries swaps the sides for portrait, so 1136 x 640 is
// rendered as 640 x 1136.
constexpr std::pair<const char*, Vector2Int> iOSRes[] = {
    {"3.5", {960, 640}},   {"4", {1136, 640}},     {"4.7", {1334, 750}},
    {"5.5", {2208, 1242}}, {"iPad", {2048, 1536}}, {"iPadPro", {2732, 2048}}};

}  // namespace

void ScreenshotTaker::Describe(TypeBuilder<ScreenshotTaker> type) {
    using Self = ScreenshotTaker;
    type.Base<Component>()
        .Field("screenshot_iOS", &Self::screenshot_iOS)
        .Field("iOS_isPortrait", &Self::iOS_isPortrait)
        .Field("screenshot_Android", &Self::screenshot_Android)
        .Field("screenshot_PC", &Self::screenshot_PC)
        .Field("transparent", &Self::transparent)
        .Field("android_width", &Self::android_width)
        .Field("android_height", &Self::android_height)
        .Field("pc_width", &Self::pc_width)
        .Field("pc_height", &Self::pc_height)
        .Field("enlarge", &Self::enlarge)
        .Field("screenshotKey", &Self::screenshotKey)
        .Field("takeHiResShot", &Self::takeHiResShot)
        .Field("currentTab", &Self::currentTab);
}

std::string ScreenshotTaker::ScreenShotName(int number, const std::string& platform, int width,
                                            int height) {
    return fmt::format("{}/../screenshots/{}_{}screen_{}x{}_{}.png", Service<Device>().dataFolder,
                       number, platform, width, height,
                       TimeExtension::FormatLocal(TimeExtension::GetTime(), "%Y-%m-%d_%H-%M-%S"));
}

void ScreenshotTaker::EachLateFrame() {
    Service<DebugConsole>().Initialize();
    // The request is cleared as it is read, so it gives one series and not one in each frame. When
    // it was set, the key isn't asked, and the two together still give a single series.
    if (std::exchange(takeHiResShot, false) || Service<Input>().Key(screenshotKey).held)
        TakeSeries();
}

void ScreenshotTaker::TakeSeries() {
    // Raised and stored before the first shot, so all the pictures of a series share one number
    // and the next series, even in a later run, gets a higher one.
    picture = Preferences::GetInt("PhotoNumber") + 1;
    Preferences::SetInt("PhotoNumber", picture);
    if (screenshot_iOS) {
        for (const auto& [label, landscape] : iOSRes) {
            const Vector2Int size =
                iOS_isPortrait ? Vector2Int(landscape.y, landscape.x) : landscape;
            TakeShot(fmt::format("IOS_{}_{}+", label, iOS_isPortrait ? "PORTRAIT" : "LANDSCAPE"),
                     size, size * enlarge);
        }
    }
    // Here the product is both rendered and named: 800 x 480 with enlarge at 2 gives a picture of
    // 1600 x 960.
    const Vector2Int android = Vector2Int(android_width, android_height) * enlarge;
    const Vector2Int pc = Vector2Int(pc_width, pc_height) * enlarge;
    if (screenshot_Android) TakeShot("ANDROID+", android, android);
    if (screenshot_PC) TakeShot("PC+", pc, pc);
}

void ScreenshotTaker::TakeShot(const std::string& platform, Vector2Int size,
                               Vector2Int sizeInName) {
    Bitmap shot = Camera::Main()->Render(size);
    if (!transparent) shot.MakeOpaque();
    const std::string name = ScreenShotName(picture, platform, sizeInName.x, sizeInName.y);
    shot.SavePng(name);
    Log::Info("Took screenshot to: " + name);
}

}  // namespace QZ::Vorlund::Core
