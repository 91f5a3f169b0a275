/*
 * Opens an SDL window with an OpenGL ES 3 context, feeds its events to the input service and paces
 * the frames. The constructor tries a smooth window first and a plain one if that fails or draws
 * in software. After that, `Poll` updates the screen's size and passes on events, and `Present`
 * shows the frame and returns the seconds since the last one. `Discard` and `Close` undo the
 * setup, also between attempts and before an exception.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Context.h"

namespace QZ::Vorlund::Engine {

namespace {

// In seconds from an arbitrary start, so only differences between two calls mean anything.
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

/// Without a display, SDL quietly takes a driver that shows nothing.
bool HasDisplay() {
    // There is a driver name only once the video subsystem has started, so this must come after a
    // successful start.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

KeyCode KeyOf(SDL_Keycode key) {
    // Counts on both sides numbering F1 to F12 in a row: F3 is two past F1 in each.
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int(KeyCode::F1) + key - SDLK_F1);
    if (key == SDLK_SPACE) return KeyCode::Space;
    if (key == SDLK_ESCAPE) return KeyCode::Escape;
    return key == SDLK_RETURN ? KeyCode::Return : KeyCode::None;
}

/// SDL reports the first finger as the mouse too.
void Feed(const SDL_Event& event, Vector2 windowSize) {
    Input& input = Service<Input>();
    const auto pixels = [](Vector2 at) {
        // Takes fractions of the window from its top left and gives pixels with y up. The mouse at
        // (200, 150) in an 800 by 600 window with 1600 by 1200 pixels is (0.25, 0.25), which
        // becomes (400, 900).
        return Vector2(at.x, 1 - at.y) * Vector2(Screen::Size());
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return input.FeedPointer(pixels(Vector2(event.motion.x, event.motion.y) / windowSize),
                                     event.motion.state & SDL_BUTTON_LMASK);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.FeedPointer(pixels(Vector2(event.button.x, event.button.y) / windowSize),
                                     event.type == SDL_MOUSEBUTTONDOWN);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Finger positions come from SDL as fractions already, so they are not divided by the
            // window's size.
            return input.FeedTouch(int(event.tfinger.fingerId),
                                   pixels({event.tfinger.x, event.tfinger.y}),
                                   event.type != SDL_FINGERUP);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const KeyCode key = KeyOf(event.key.keysym.sym); key != KeyCode::None) {
                input.FeedKey(key, event.type == SDL_KEYDOWN);
            }
    }
}

}  // namespace

Window::Window(const std::string& title, Vector2Int size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        // A destructor does not run for a constructor that throws, so the cleanup is done by hand
        // here and below.
        Close();
        throw std::runtime_error("There is no display to open a window on; try --headless");
    }
    // Smooth edges are for graphics cards: they halve the speed of drawing in software.
    if ((!Open(title, size, SmoothSamples) || IsSoftwareGl()) && !Open(title, size, 0)) {
        // Copied before closing, since later SDL calls may replace the message.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("Could not open a window with OpenGL ES 3: " + reason);
    }
    // Windows are created hidden and shown only here, so an attempt that is thrown away never
    // appears.
    SDL_ShowWindow(_window);
    _waitsForDisplay = SDL_GL_SetSwapInterval(1) == 0;
    _lastShown = Now();
}

bool Window::Open(const std::string& title, Vector2Int size, int samples) {
    // The attributes below count only for a window and context made after them, so each attempt
    // starts from nothing.
    Discard();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    // Shrinks both sides alike to nine tenths of the desktop's height: 1600 by 1200 on a desktop
    // 1000 high becomes 1200 by 900.
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < size.y) {
        size = size * (desktop.h * 9 / 10) / size.y;
    }
    _window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    return _context;
}

void Window::Discard() {
    // The context goes before its window. Both pointers are left null, so a second call does
    // nothing.
    if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
}

void Window::Close() {
    Discard();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Poll(bool listens) {
    // Pumped first so that the sizes read next are current; `Feed` needs them to place the events.
    SDL_PumpEvents();
    Vector2Int size, pixels;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    Screen::SetSize(pixels);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        // Events are taken off the queue even when nobody listens, so old ones do not arrive
        // later. The size is at least 1 because `Feed` divides by it.
        if (listens) Feed(event, glm::max(size, 1));
    }
    return true;
}

float Window::Present(float shortestFrame) {
    SDL_GL_SwapWindow(_window);
    // When the swap does not wait for the display, this holds the rate to about 60 frames a
    // second.
    if (!_waitsForDisplay) shortestFrame = std::max(shortestFrame, 1.0f / 60);
    const double early = _lastShown + shortestFrame - Now();
    // The delay is cut to whole milliseconds, 10.5 becoming 10, so the time returned is measured
    // afterwards.
    if (early > 0) SDL_Delay(static_cast<Uint32>(early * 1000));
    const double previous = std::exchange(_lastShown, Now());
    return static_cast<float>(_lastShown - previous);
}

}  // namespace QZ::Vorlund::Engine
