/*
 * Draws the decoration that the interface kit shares: enamel boxes, gloss, turning rays, drifting
 * stripes and a pulse. The three moving ones keep no clock of their own but work out their phase
 * from real time through Cycle, so copies of the same ornament move in step. Each motion ends a
 * cycle looking as it began, which hides the jump back to 0.
 */
#include "content/ui/Ornaments.h"

#include "platform/device/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/UiPainter.h"

using namespace Palette;

namespace {

/// How far real time is through a cycle of that many seconds, 0 to 1.
float Cycle(double seconds) {
    // The remainder is taken in double and narrowed afterwards, so the motion stays smooth when
    // the clock has grown large.
    return static_cast<float>(std::fmod(Time::RealNow() / seconds, 1));
}

}  // namespace

BoxStyle Enamel(Color color, float radius, float slant) {
    return {.top = Lighter(color, 0.14f),
            .bottom = Darker(color, 0.14f),
            .radius = radius,
            .outline = 5,
            .outlineColor = kInk,
            .slant = slant};
}

void AddGloss(Ui face, float radius, float slant, float margin) {
    const Vec2 size = face.Rectangle().Size();
    // A radius of at least half the width means a round face. Its gloss is narrowed by 32% of the
    // width, where a box loses just the margins.
    const bool isDisc = radius >= size.x / 2;
    const float height = size.y / 2 - margin;
    // The middle of the gloss lies height / 2 above the middle of the face, so it moves sideways
    // by slant * height / 2 to follow the lean.
    face.Box({.name = "Gloss",
              .style = {.top = kWhite.WithAlpha(0.36f),
                        .bottom = kWhite.WithAlpha(0.07f),
                        .radius = std::max(radius - margin, 4.0f),
                        .slant = slant},
              .anchor = Anchor::TopEdge,
              .at = {slant * height / 2, -margin},
              .size = {isDisc ? -size.x * 0.32f : -2 * margin, height}});
}

void Rays::Paint(UiPainter& painter, const Rect& area) const {
    constexpr int kRays = 14;
    constexpr float kFeather = 6;
    const Color bright = Lighter(color, 0.3f).WithAlpha(color.a * 0.8f), clear = bright.WithAlpha(0);
    const auto at = [&](float ray, float radius) {
        // One cycle turns the rays by one spacing, a fourteenth of a circle, so the wrap is
        // invisible. A full turn takes 14 * 2.5 = 35 seconds.
        const float angle = 2 * kPi * (ray + Cycle(2.5)) / kRays;
        return UiPainter::Corner{area.Centre() + Vec2(std::sin(angle), std::cos(angle)) * radius, clear};
    };
    const UiPainter::Corner hub{area.Centre(), bright};
    for (int ray = 0; ray < kRays; ++ray) {
        const UiPainter::Corner left = at(ray, area.width / 2), right = at(ray + 0.5f, area.width / 2);
        painter.Triangle(hub, left, right);
        // Slivers along both sides smooth the edges.
        painter.Triangle(hub, left, at(ray - kRays / 4.0f, kFeather));
        // A quarter of the rays is a quarter turn, so this corner lies 6 units square to the ray's
        // side at the hub, and the sliver narrows to nothing at the rim.
        painter.Triangle(hub, right, at(ray + 0.5f + kRays / 4.0f, kFeather));
    }
}

void Stripes::Paint(UiPainter& painter, const Rect&) const {
    constexpr float kWidth = 150, kLean = 0.45f;
    const Vec2 half = Screen::CanvasSize() * 0.6f;  // with some to spare, for a place that is off centre
    const float lean = half.y * kLean;
    bool isPale = false;
    // The drift covers two stripes per cycle, one pale and one dark, 300 units in 12 seconds. A
    // single width would swap the shades at each wrap. The extra lean at both ends fills the
    // slanted corners.
    for (float x = -half.x - lean - 2 * kWidth * Cycle(12); x < half.x + lean; x += kWidth) {
        const float depth = (isPale = !isPale) ? 0 : 0.045f;
        const Color top = Darker(color, 0.25f + depth), bottom = Darker(color, 0.85f + depth);
        painter.Triangle({{x - lean, -half.y}, bottom}, {{x - lean + kWidth, -half.y}, bottom},
                         {{x + lean, half.y}, top});
        painter.Triangle({{x + lean, half.y}, top}, {{x - lean + kWidth, -half.y}, bottom},
                         {{x + lean + kWidth, half.y}, top});
    }
}

void Pulsing::OnUpdate() {
    // Swings between 1 - amount and 1 + amount every 1.2 seconds. It sets the scale outright, so a
    // scale given to this object by other code is overwritten.
    Object().SetLocalScale(Vec3(1 + amount_ * std::sin(2 * kPi * Cycle(1.2))));
}
