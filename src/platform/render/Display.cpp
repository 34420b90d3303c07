#include "platform/render/Display.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps its settings in globals of its own, which look like nameless leaks once it has been unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace {

constexpr Vec2i kSmallestWindow{480, 270};

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

[[noreturn]] void Fail(std::string_view problem, const std::string reason) {
    Display::Close();
    throw DisplayError(fmt::format("{}: {}", problem, reason));
}

/// With no display SDL settles for a driver that shows nothing, and the game would run unseen.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted);
}

void Open(const std::string& title, Vec2i size, Uint32 flags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display", SDL_GetError());
    if (FellBackToNoDisplay()) Fail("cannot open the display", "no X11 or Wayland session was found");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene has a target of its own

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("cannot start OpenGL ES 3", SDL_GetError());

    // Static meshes may outlive the driver at exit, and must not call into it then.
    std::atexit([] { context = nullptr; });
}

}  // namespace

void Display::OpenWindow(const WindowOptions& options) {
    // Wayland cannot be reached without this folder, and trying makes its library print a complaint of its own.
    if (!std::getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // Through GLX, a missing driver ends the process in Xlib's error handler. EGL reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    setenv("EGL_LOG_LEVEL", "fatal", false);
    const Uint32 fullscreen = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    Open(options.title, options.size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    constexpr int kTearWhenLate = -1;
    if (SDL_GL_SetSwapInterval(kTearWhenLate) != 0) SDL_GL_SetSwapInterval(1);
}

void Display::OpenOffscreen() {
    if (IsOpen()) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody reads the events that they would become
    Open("", {16, 16}, SDL_WINDOW_HIDDEN);
}

bool Display::IsOpen() {
    return context != nullptr;
}

void Display::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2i Display::DrawableSize() {
    Vec2i size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

Vec2i Display::WindowSize() {
    Vec2i size{0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

void Display::Swap() {
    SDL_GL_SwapWindow(window);
}
