/*
 * Draws the world into the window or into a picture that is read back. Every public drawing method
 * starts with `Prepare`, which creates the GL resources on first use and sets the shared state. It
 * then chooses a target before `DrawScreen` or `DrawCamera` runs, as neither of these chooses one
 * itself. Cameras, gizmos and the overlay are painted in that order, each over the last.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ScenePass.h"

namespace QZ::Vorlund::Engine {

namespace {

void Clear(Vector2Int size, Color color) {
    glViewport(0, 0, size.x, size.y);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

// Defined here because the header only declares `Resources`, and the `unique_ptr` needs the whole
// type to delete it.
Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::DrawToWindow() {
    Prepare();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawScreen();
}

Bitmap Graphics::CaptureScreen() {
    Prepare();
    const RenderTarget target(Screen::Size(), SmoothSamples);
    DrawScreen();
    return target.Read();
}

Bitmap Graphics::Capture(const Camera& camera, Vector2Int size) {
    Prepare();
    const RenderTarget target(size, SmoothSamples);
    // The background keeps its alpha here, whereas `DrawScreen` forces it to 1.
    Clear(size, camera.backgroundColor);
    DrawCamera(camera, size, false);
    return target.Read();
}

void Graphics::Prepare() {
    if (!_resources) {
        // The resources belong to a GL context, so one must exist before they are made.
        RequireGlContext();
        _resources = std::make_unique<Resources>();
    }
    _resources->Sweep();
    glEnable(GL_BLEND);
    // Source colours are added as they are, so they must already be multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

void Graphics::DrawScreen() {
    const Vector2Int size = Screen::Size();
    const Ref<Camera> main = Camera::Main();
    Color background = main ? main->backgroundColor : Colors::Black;
    background.a = 1;
    Clear(size, background);
    // Without a main camera, the screen is black with only the overlay on it.
    if (main) {
        DrawCamera(*main, size, false);
        for (const Ref<Camera>& camera : main->stack) {
            if (camera && camera->IsActiveAndEnabled()) DrawCamera(*camera, size, true);
        }
        if (showsGizmos) DrawGizmos(*_resources, Gizmos::Gather(), main->GetView());
    }
    std::vector<OverlayQuad> quads;
    Service<Overlay>().onDraw.Raise(quads);
    DrawOverlay(*_resources, quads, size);
}

void Graphics::DrawCamera(const Camera& camera, Vector2Int size, bool isStacked) {
    // Clears depth but not colour: a stacked camera draws over the picture so far, and nothing
    // drawn earlier can hide its objects.
    if (isStacked) glClear(GL_DEPTH_BUFFER_BIT);
    // The cast keeps the fraction of the aspect: 1920 by 1080 gives 1.78 and not 1. The list lives
    // only for this call because it points at its sources.
    const DrawList list(camera.GetView(static_cast<float>(size.x) / size.y), camera.cullingMask);
    // A sky from a stacked camera would cover what the cameras before it drew.
    ScenePass(*_resources, list, camera.showsSky && !isStacked).Draw();
}

}  // namespace QZ::Vorlund::Engine
