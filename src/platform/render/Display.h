#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/Math.h"

/// There is nowhere to draw. `what` is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    Vec2i size{1280, 720};
    bool fullscreen = false;
};

/// The process's one drawing context. It outlasts runs, so whatever has been uploaded to it stays good.
namespace Display {

/// Starts SDL's video and opens a resizable window. Throws `DisplayError`.
void OpenWindow(const WindowOptions& options);
/// Makes a context that needs no display, unless one is open already. Throws `DisplayError`.
void OpenOffscreen();
bool IsOpen();
/// For the end of the program: nothing may be drawn afterwards.
void Close();

/// The window in pixels, and in the units that its pointer events use.
Vec2i DrawableSize();
Vec2i WindowSize();
/// Shows what has been drawn, at the display's next refresh where the driver can wait for it.
void Swap();

}  // namespace Display
