#pragma once

#include "platform/core/Math.h"

/// The surface that the game is drawn on, in pixels from its lower left corner.
namespace Screen {

Vec2i Size();
void SetSize(Vec2i pixels);
float Dpi();
void SetDpi(float dotsPerInch);

/// The part that no notch or rounded corner hides.
Rect SafeArea();
void SetSafeInsets(float left, float bottom, float right, float top);

/// The canvas is 1920 × 1080 units about the world's origin, and grows in one direction to fill the screen.
Vec2 CanvasSize();
float PixelsPerCanvasUnit();
/// By how much the canvas has grown in height: 1 at 16:9 and wider, and more on a taller screen.
float CanvasStretch();

/// Frames a second that the window aims for; 0 or less leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Screen
