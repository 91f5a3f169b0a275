#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// The picture that the player sees, in pixels. Its origin is the bottom left corner.
namespace Screen {

inline constexpr Vector2Int DefaultSize{540, 960};

Vector2Int Size();
int Width();
int Height();
void SetSize(Vector2Int size);

/// Draws the cameras and the interface as they are now into a PNG file, making its folder.
void Capture(const std::string& path);

}  // namespace Screen

}  // namespace QZ::Vorlund::Engine
