#pragma once

#include "engine/Prelude.h"

struct SDL_Window;

namespace QZ::Vorlund::Engine {

/// A resizable window with a GL context. It must outlive any world that draws into it.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display, or it cannot draw.
    Window(const std::string& title, Vector2Int size);
    Window(const Window&) = delete;
    ~Window() { Close(); }

    /// Gives the current world the window's size, and, if it `listens`, what the player has done.
    /// False once the player has closed the window.
    bool Poll(bool listens);
    /// Shows what has been drawn, and returns the seconds since it last did: about `shortestFrame`
    /// at least.
    float Present(float shortestFrame);

private:
    bool Open(const std::string& title, Vector2Int size, int samples);
    void Discard();
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _waitsForDisplay = false;
    double _lastShown = 0;
};

}  // namespace QZ::Vorlund::Engine
