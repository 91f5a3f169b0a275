/*
 * Holds the picture's size in one shared state that Width and Height read through Size, and leaves
 * captures to the Graphics service.
 */
#include "engine/render/Screen.h"

#include "engine/render/Graphics.h"

namespace QZ::Vorlund::Engine {

namespace {

struct ScreenState {
    Vector2Int size = Screen::DefaultSize;
};

}  // namespace

Vector2Int Screen::Size() {
    return Service<ScreenState>().size;
}

int Screen::Width() {
    return Size().x;
}

int Screen::Height() {
    return Size().y;
}

void Screen::SetSize(Vector2Int size) {
    // Each side is raised to at least 1, so 0 by 960 becomes 1 by 960.
    Service<ScreenState>().size = glm::max(size, 1);
}

void Screen::Capture(const std::string& path) {
    Service<Graphics>().CaptureScreen().SavePng(path);
}

}  // namespace QZ::Vorlund::Engine
