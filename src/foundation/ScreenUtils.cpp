/*
 * Compares the watched rectangle with its last known value late in each frame and, on a change,
 * recomputes orientation, ratio and scale. The results go into per-run state behind the static
 * getters first, and then the events are raised, so handlers can already read the new values.
 * onSizeChanged comes before the shape's event.
 */
#include "foundation/ScreenUtils.h"

#include <numeric>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/ui/UiRect.h"

namespace {

constexpr float kSmallestChange = 1e-5f;
constexpr float kLargestPhoneInches = 6.5f;

// Rows run from the squarest shape to the longest, and the first whose widestRatio is not exceeded
// wins. The infinite last row guarantees that the search ends.
constexpr struct Shape {
    float widestRatio;
    float scale;
    Event<float> ScreenUtils::*event;
} kShapes[] = {
    {1, 1.22f, &ScreenUtils::is43},        {1.44f, 1.12f, &ScreenUtils::is43},  {1.68f, 1.02f, &ScreenUtils::is169},
    {1.79f, 1, &ScreenUtils::is169},       {2.01f, 0.96f, &ScreenUtils::is189}, {2.07f, 0.95f, &ScreenUtils::is189},
    {INFINITY, 0.9f, &ScreenUtils::is219},
};

struct Seen {
    ScreenUtils::ScreenOrientation orientation = ScreenUtils::ScreenOrientation::Portrait;
    ScreenUtils::UIScreenRect rect;
};

bool Differ(const Rect& a, const Rect& b) {
    return std::hypot(a.width - b.width, a.height - b.height) >= kSmallestChange ||
           std::hypot(a.x - b.x, a.y - b.y) >= kSmallestChange;
}

}  // namespace

ScreenUtils::ScreenOrientation ScreenUtils::currentOrientation() {
    return PerRun<Seen>().orientation;
}

const ScreenUtils::UIScreenRect& ScreenUtils::uiScreenRect() {
    return PerRun<Seen>().rect;
}

float ScreenUtils::scaleRatio() const {
    // A 1920 by 1080 rectangle has ratio 1.778, which passes 1, 1.44 and 1.68 but not 1.79, so
    // is169 is raised with scale 1.
    const Shape* shape = kShapes;
    while (screenRatio > shape->widestRatio) ++shape;
    (this->*shape->event)(shape->scale);
    return shape->scale;
}

int ScreenUtils::Factor(int a, int b) {
    return std::gcd(a, b);
}

float ScreenUtils::DeviceDiagonalSizeInInches() {
    // Pixel diagonal over pixels per inch: 1080 by 1920 is about 2203 pixels, or 5.5 inches at 400
    // dpi.
    const float inches = glm::length(Vec2(Screen::Size())) / Screen::Dpi();
    Log::Info("Getting device inches: {}", inches);
    if (inches > kLargestPhoneInches) Log::Info("Tablets: {}", inches);
    return inches;
}

void ScreenUtils::OnCreate() {
    if (!uiRectTransform) uiRectTransform = Object().GetInChildren<UiRect>();
}

void ScreenUtils::OnLateUpdate() {
    if (!uiRectTransform || !Differ(uiRect, uiRectTransform->LocalRect())) return;
    // Stored before the size check, so an empty rectangle is remembered without raising events,
    // and gaining a size later counts as a change.
    uiRect = uiRectTransform->LocalRect();
    if (uiRect.width <= 0 || uiRect.height <= 0) return;
    // Called for its log lines; the result is not used.
    DeviceDiagonalSizeInInches();
    UpdateScreenData();
}

void ScreenUtils::UpdateScreenData() {
    const Vec2 size{uiRect.width, uiRect.height};
    const Vec2i pixels = Screen::Size();
    // 1920 by 1080 has the divisor 120 and gives 16 by 9. The lower bound of 1 prevents division
    // by zero when the screen reports 0 by 0.
    const Vec2 sides = pixels / std::max(1, Factor(pixels.x, pixels.y));
    const bool isWide = size.x > size.y;
    screenRatio = isWide ? size.x / size.y : size.y / size.x;
    PerRun<Seen>() = {isWide ? ScreenOrientation::Landscape : ScreenOrientation::Portrait,
                      {size, {uiRect.x, uiRect.y}, isWide ? sides : Vec2(sides.y, sides.x)}};
    onSizeChanged(size);
    // The scaleRatio call in this log line is what raises the shape's event, so removing the line
    // would silence is43 to is219.
    Log::Info("Screen {} scaleRatio {}", isWide ? "Landscape" : "Portrait", scaleRatio());
}
