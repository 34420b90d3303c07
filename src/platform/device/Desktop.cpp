/*
 * Judges by the name of SDL's current video driver, which is null until video is initialised.
 */
#include "platform/device/Desktop.h"

#include <SDL_video.h>

#include <string_view>

bool IsOnDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}
