#pragma once

#include "app/Namespace.h"

namespace QZ::App {

/// "Card/Buy" means a "Buy" anywhere below a "Card".
std::vector<Ref<GameObject>> ActiveObjectsNamed(std::string_view name);

/// The first of them that is not a part of the interface which is faded out or off the screen.
Ref<GameObject> FindVisible(std::string_view name);

/// Where a player would aim at it: the middle of its collider, or else of what it shows.
Vector3 MiddleOf(const Ref<GameObject>& object);

/// Where it is on the screen, in pixels.
Vector2 ScreenPointOf(const Ref<GameObject>& object);

}  // namespace QZ::App
