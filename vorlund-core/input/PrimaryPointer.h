#pragma once

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// The first finger on a phone, and the mouse anywhere else.
namespace PrimaryPointer {

/// In pixels; nothing while it is not pressed.
inline std::optional<Vector2> Position() {
    const Input& input = Service<Input>();
    const RuntimePlatform platform = Service<Device>().platform;
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone) {
        if (!input.Touches().empty()) return input.Touches().front().position;
    } else if (input.Pointer().held) {
        return input.PointerPosition();
    }
    return std::nullopt;
}

/// The factor that makes the screen's width and height add up to `referencePixels`.
inline float ScaleTo(float referencePixels) {
    return referencePixels / (Screen::Height() + Screen::Width());
}

}  // namespace PrimaryPointer

}  // namespace QZ::Vorlund::Core
