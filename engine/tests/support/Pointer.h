#pragma once

#include "engine/input/IScreenElement.h"
#include "engine/input/Input.h"

namespace QZ::Vorlund::Engine {

/// A thumb for tests. Each action takes one frame for each change of the pointer.
namespace Pointer {

inline void Feed(Vector2 pixel, bool held) {
    Service<Input>().FeedPointer(pixel, held);
    World::Current().Tick(1.0f / 60);
}

inline void Hold(Vector2 pixel) {
    Feed(pixel, true);
}

inline void Release() {
    Feed(Service<Input>().PointerPosition(), false);
}

inline Vector2 MiddleOf(const Ref<GameObject>& element) {
    return element->GetComponent<IScreenElement>()->ScreenRect().Center();
}

/// Taps where the element is, whether or not it shows or something covers it.
inline void Tap(const Ref<GameObject>& element) {
    Hold(MiddleOf(element));
    Release();
}

}  // namespace Pointer

}  // namespace QZ::Vorlund::Engine
