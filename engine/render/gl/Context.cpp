/*
 * Provides a current GL context, using one that exists before making another through EGL without a
 * window. IsSoftwareGl reads the driver's name, so it needs a current context and must come after
 * RequireGlContext.
 */
#include "engine/render/gl/Context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace QZ::Vorlund::Engine {

namespace {

bool MakeOffscreenContext() {
    const EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context =
        eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    // No surface is attached, so there is no default framebuffer and drawing has to go to
    // framebuffer objects.
    return context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

}  // namespace

void RequireGlContext() {
    // The version string is null while no context is current, which makes it a test for one.
    if (glGetString(GL_VERSION) || MakeOffscreenContext()) return;
    throw std::runtime_error(
        fmt::format("OpenGL ES 3 is not available (EGL error {:#x})", eglGetError()));
}

bool IsSoftwareGl() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace QZ::Vorlund::Engine

#ifdef __SANITIZE_ADDRESS__
/// The software driver never frees a few bytes of its own.
extern "C" const char* __lsan_default_suppressions() {
    // Each line hides leaks whose stack passes through the named library, and the rest are still
    // reported.
    return "leak:swrast_dri.so\nleak:libgallium\n";
}
#endif
