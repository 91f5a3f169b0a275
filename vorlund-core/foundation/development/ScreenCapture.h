#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Saves the screen shortly after each press of the space key.
class ScreenCapture : public Component {
public:
    static std::string GetFilename(int width, int height);

private:
    void EachLateFrame() override;
};

}  // namespace QZ::Vorlund::Core
