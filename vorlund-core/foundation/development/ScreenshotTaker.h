#pragma once

#include "engine/input/Input.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Renders the main camera at the sizes of several devices, in every frame in which its key is
/// held. The series are numbered across runs.
class ScreenshotTaker : public Component {
public:
    static void Describe(TypeBuilder<ScreenshotTaker> type);
    static std::string ScreenShotName(int number, const std::string& platform, int width,
                                      int height);

private:
    void EachLateFrame() override;
    void TakeSeries();
    void TakeShot(const std::string& platform, Vector2Int size, Vector2Int sizeInName);

    bool screenshot_iOS = false;
    bool iOS_isPortrait = false;
    bool screenshot_Android = true;
    bool screenshot_PC = true;
    bool transparent = false;
    int android_width = 800, android_height = 480;
    int pc_width = 1600, pc_height = 900;
    /// The iPhone and iPad pictures are enlarged only in their names.
    int enlarge = 1;
    KeyCode screenshotKey = KeyCode::F8;
    /// Asks for one series.
    bool takeHiResShot = false;
    int currentTab = 0;
    int picture = 0;
};

}  // namespace QZ::Vorlund::Core
