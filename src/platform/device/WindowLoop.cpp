/*
 * Drives the engine from SDL's window. Each pass hands the waiting events to Input and Engine,
 * then ticks, draws, swaps and sleeps until the next frame is due. Mouse and touch positions
 * become drawable pixels, counted from the lower left, on the way. While minimised, the loop runs
 * no frames and waits for events instead. Closing the window or a signal sets one shared flag,
 * which ends the loop and leads to Engine::Quit.
 */
#include "platform/device/WindowLoop.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kMouseFinger = 0;
/// For drivers that cannot wait for the display.
constexpr int kHighestFrameRate = 240;
constexpr int kMinimisedPollMs = 100;

// Written from a signal handler, hence a type that the language lets a handler write.
volatile std::sig_atomic_t endRequested = false;

// Letters go by their place on the keyboard, so that W, A, S and D keep their shape in every layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    // Both enums list the letters in order, so the distance from A carries over: D is 3 in each.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
    // SDL names these two keys "Return" and "Left Shift", which match no name in Key. The other
    // keys are found by SDL's name for them.
    if (code == SDL_SCANCODE_RETURN) return Key::Enter;
    if (code == SDL_SCANCODE_LSHIFT) return Key::LeftShift;
    return Parse<Key>(SDL_GetScancodeName(code));
}

/// From a share of the window, counted from its top left.
Vec2 PixelAt(Vec2 share) {
    // Flips the height: the share (0.25, 0.25) of a 1920 × 1080 surface is the pixel (480, 810).
    return Vec2(share.x, 1 - share.y) * Vec2(Screen::Size());
}

Vec2 MousePixel(int x, int y) {
    // Mouse positions come in window units, which differ from drawable pixels on a dense display,
    // so they are first made a share of the window.
    return PixelAt(Vec2(x, y) / Vec2(Display::WindowSize()));
}

void ReadDensity() {
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0 && std::isfinite(dpi)) Screen::SetDpi(dpi);
}

class WindowLoop {
public:
    void Run() {
        for (SteadyClock::time_point last = SteadyClock::now(); !endRequested;) {
            // Set before the events are handled, because their positions are scaled by this size.
            Screen::SetSize(Display::DrawableSize());
            // While minimised, the timed wait keeps the loop from spinning, yet returns often
            // enough to notice a signal.
            SDL_Event event;
            while (minimised_ ? SDL_WaitEventTimeout(&event, kMinimisedPollMs) : SDL_PollEvent(&event)) Handle(event);
            const SteadyClock::time_point now = SteadyClock::now();
            if (!minimised_) RunFrame(now, now - last);
            // Moves on even when no frame ran, so the first frame after a restore is not charged
            // with all the time spent minimised.
            last = now;
        }
        Engine::Quit();
    }

private:
    static void RunFrame(SteadyClock::time_point now, std::chrono::duration<double> elapsed) {
        Engine::Tick(elapsed.count());
        Renderer::DrawFrame();
        Display::Swap();
        // At a rate of 60 the sleep ends 16.2 ms after `now`, against a period of 16.7 ms. A frame
        // that took longer does not sleep.
        const int rate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : kHighestFrameRate;
        // A little short of the period, so that a display of that very rate sets the pace.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(0.97 / rate));
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: endRequested = true; break;
            case SDL_WINDOWEVENT: HandleWindow(event.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const auto key = KeyOf(event.key.keysym.scancode)) Input::SetKey(*key, event.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
            case SDL_MOUSEMOTION:
                // Kept even when no button is held, because the wheel is reported at this
                // position.
                mouse_ = MousePixel(event.motion.x, event.motion.y);
                if (event.motion.state & SDL_BUTTON_LMASK) Input::FingerMove(kMouseFinger, mouse_);
                break;
            // Sideways scrolling counts too: to the right is the same as towards the player.
            case SDL_MOUSEWHEEL: Input::Wheel(mouse_, event.wheel.preciseY - event.wheel.preciseX); break;
            case SDL_FINGERDOWN: HandleFinger(event.tfinger, Input::FingerDown); break;
            case SDL_FINGERMOTION: HandleFinger(event.tfinger, Input::FingerMove); break;
            case SDL_FINGERUP: HandleFinger(event.tfinger, Input::FingerUp); break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Engine::SetFocused(false); break;
            case SDL_WINDOWEVENT_MINIMIZED:
                Engine::SetFocused(false);
                Engine::SetPaused(minimised_ = true);
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: Engine::SetPaused(minimised_ = false); break;
        }
    }

    static void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        (event.state == SDL_PRESSED ? Input::FingerDown : Input::FingerUp)(kMouseFinger, MousePixel(event.x, event.y));
    }

    static void HandleFinger(const SDL_TouchFingerEvent& event, void (*report)(int, Vec2)) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
        // The mouse is finger 0 and touches start at 1, so the two never share a number. The mask
        // keeps the result between 1 and 65536.
        report(kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFF), PixelAt({event.x, event.y}));
    }

    bool minimised_ = false;
    Vec2 mouse_{0};
};

}  // namespace

void RunWindowLoop() {
    // Touches already arrive as finger events; SDL would otherwise send mouse events for them too,
    // and each touch would be reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window into focus reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { endRequested = true; });
    ReadDensity();
    WindowLoop().Run();
}
