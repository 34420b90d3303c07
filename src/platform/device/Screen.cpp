/*
 * Keeps the surface's size, insets, density and frame rate for the run. The safe area and the
 * canvas are worked out from the current size at each call, so they follow a resize at once.
 */
#include "platform/device/Screen.h"

#include "platform/core/Engine.h"

namespace {

const Vec2 kReferenceCanvas{1920, 1080};

struct Surface {
    Vec2i size = Engine::Options().screenSize;
    Vec4 insets{0};  ///< left, bottom, right, top
    float dpi = 96;
    int targetFrameRate = 0;
};

Surface& TheSurface() {
    return PerRun<Surface>();
}

}  // namespace

Vec2i Screen::Size() {
    return TheSurface().size;
}

void Screen::SetSize(Vec2i pixels) {
    // At least one pixel each way keeps PixelsPerCanvasUnit above zero, and CanvasSize divides by
    // it.
    TheSurface().size = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
}

float Screen::Dpi() {
    return TheSurface().dpi;
}

void Screen::SetDpi(float dotsPerInch) {
    TheSurface().dpi = dotsPerInch;
}

Rect Screen::SafeArea() {
    const Vec4 in = TheSurface().insets;
    return {in[0], in[1], Size().x - in[0] - in[2], Size().y - in[1] - in[3]};
}

void Screen::SetSafeInsets(float left, float bottom, float right, float top) {
    TheSurface().insets = {left, bottom, right, top};
}

Vec2 Screen::CanvasSize() {
    return Vec2(Size()) / PixelsPerCanvasUnit();
}

float Screen::PixelsPerCanvasUnit() {
    // The smaller ratio lets the whole reference canvas fit. 1600 × 1200 gives min(0.833, 1.111) =
    // 0.833, hence a canvas of 1920 × 1440 and a stretch of 1.33.
    return std::min(Size().x / kReferenceCanvas.x, Size().y / kReferenceCanvas.y);
}

float Screen::CanvasStretch() {
    return CanvasSize().y / kReferenceCanvas.y;
}

int Screen::TargetFrameRate() {
    return TheSurface().targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    TheSurface().targetFrameRate = framesPerSecond;
}
