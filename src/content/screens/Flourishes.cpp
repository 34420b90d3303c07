/*
 * Draws the shared decorations out of plain boxes: the logo with its turning wheel, the rider on a
 * bike, hazard tape and a glow at the screen's edges. Round boxes serve as discs, and long ones
 * with round ends as strokes. What is added later covers what came before, so the order of the
 * calls is the order of the layers. Animate and Stage are the timing helpers, and the logo's wheel
 * already runs on Animate.
 */
#include "content/screens/Flourishes.h"

namespace {

const Vec2 kLogoSize{1000, 460};
constexpr float kLogoSlant = 0.2f;

// A square box with a full radius makes the disc. Without a rim it shades to 80% of its colour at
// the bottom.
void AddDisc(Ui ui, Color color, float diameter, float rim = 0) {
    const BoxStyle disc{.top = color, .bottom = color.Shade(0.8f), .radius = BoxStyle::kRound};
    ui.Box({.style = rim > 0 ? RimStyle(color, rim) : disc, .size = Vec2(diameter)});
}

/// Bars through the middle, evenly turned.
void AddCrossBars(Ui ui, int count, Color color, Vec2 size) {
    // A bar looks the same after half a turn, so the bars share 180° and not 360°. Nine of them
    // stand 20° apart and show 18 ends, and four make eight spokes.
    for (int bar = 0; bar < count; ++bar) {
        ui.Box({.color = color, .style = {.radius = 7}, .size = size})
            .Object()
            .SetLocalEuler({0, 0, 180.0f * bar / count});
    }
}

// Discs go on from the largest to the smallest. The first bars are 440 long under a disc of 404,
// so 18 units stick out at each end as tread. Only the inner group turns. The returned outer one
// is free for callers to move or rotate without upsetting the spin.
Ui AddWheel(Ui ui, Vec2 at) {
    const Ui wheel = ui.Group({.name = "Wheel", .at = at});
    const Ui turning = wheel.Group({.name = "Turning"});
    AddCrossBars(turning, 9, Palette::kInk, {440, 44});
    AddDisc(turning, Palette::kInk, 404);
    AddDisc(turning, Palette::kSlate, 376, 8);
    AddDisc(turning, Palette::kOrange, 312);
    AddDisc(turning, Palette::kNavy, 256);
    AddCrossBars(turning, 4, kWhite, {262, 14});
    AddDisc(turning, Palette::kInk, 104);
    AddDisc(turning, Palette::kGold, 80);
    AddDisc(turning, Palette::kInk, 26);
    // A full turn ends in the pose that it began with, so the loop has no visible jump.
    const auto spin = [object = Ref(turning.Object())](float t) { object->SetLocalEuler({0, 0, -360 * t}); };
    Animate(turning.Object(), {.seconds = 4, .pose = spin, .loop = true});
    return wheel;
}

/// A line with round ends.
struct Stroke {
    Vec2 from, to;
    float width;
    Color color;
};

// The box is longer than the line by one width, so that the round ends are centred on the two
// points. These must differ, since a line of no length has no direction: the helmet is a stroke of
// just 2 units, 48 × 46 with its ends.
void AddStroke(Ui ui, const Stroke& stroke) {
    const Vec2 along = stroke.to - stroke.from;
    UiImage& line = ui.Box({.color = stroke.color,
                            .style = {.radius = BoxStyle::kRound},
                            .at = (stroke.from + stroke.to) / 2.0f,
                            .size = {glm::length(along) + stroke.width, stroke.width}});
    line.Object().SetLocalEuler({0, 0, SignedAngle({1, 0}, along)});
}

Ui AddStreaks(Ui ui) {
    const Ui streaks = ui.Group({.name = "Streaks"});
    const struct {
        Color color;
        Vec2 at, size;
    } bars[] = {
        {Palette::kOrange, {40, -92}, {800, 150}},
        {Palette::kGold, {466, -92}, {26, 150}},
        {Palette::kGold, {502, -92}, {14, 150}},
    };
    for (const auto& [color, at, size] : bars) {
        const BoxStyle style{.top = color, .bottom = color.Shade(0.82f), .radius = 5, .slant = kLogoSlant};
        const BoxStyle edge{.radius = 12, .slant = kLogoSlant};
        // The dark edge sits 4 units lower than its bar and is 26 taller, so it shows 9 units
        // above and 17 below, like a shadow. Neighbouring edges overlap, which joins the three
        // bars into one shape.
        streaks.Box({.color = Palette::kInk, .style = edge, .at = at - Vec2(0, 4), .size = size + Vec2(18, 26)});
        streaks.Box({.style = style, .at = at, .size = size});
    }
    return streaks;
}

}  // namespace

// The first pose is applied at once, so the object is never seen in its unposed state. That call
// has to come before the clip is moved away. Each call adds another Animator, so use it once for
// an object.
Animator& Animate(SceneObject& object, AnimationClip clip) {
    clip.pose(0);
    Animator& animator = object.Add<Animator>();
    animator.initialClip = "Play";
    animator.clips["Play"] = std::move(clip);
    return animator;
}

// A stage from 0.2 to 0.6 is a quarter through at t = 0.3, and the easing is applied to that
// quarter. `from` and `to` must differ.
float Stage(float t, float from, float to, Ease ease) {
    return Eased(ease, InverseLerp(from, to, t));
}

LogoParts AddLogo(Ui ui, Anchor anchor, Vec2 at, float scale) {
    // The root gets the scaled size and the art inside gets the scale. Layout thus sees the true
    // size, 440 × 202.4 at 0.44, while the parts keep their full-size coordinates and the root's
    // own scale stays 1.
    const Ui root = ui.Group({.name = "Logo", .anchor = anchor, .at = at, .size = kLogoSize * scale});
    const Ui art = root.Group({.name = "Art"});
    art->SetLocalScale(Vec3(scale));
    art->SetLocalEuler({0, 0, 4});

    const Ui streaks = AddStreaks(art);
    const Ui wheel = AddWheel(art, {-300, 0});
    const Ui firstWord = art.Group({.name = "Zorv", .at = {185, 86}});
    firstWord.Label({.text = "ZORV", .look = TextLook::Hero, .fontSize = 230});
    const Ui secondWord = art.Group({.name = "Stunts", .at = {170, -92}});
    secondWord.Label({.text = "STUNTS", .look = TextLook::Title, .fontSize = 128});
    return {root, wheel, streaks, firstWord, secondWord};
}

Ui AddBikeFigure(Ui ui) {
    using namespace Palette;
    // Listed from back to front, as later strokes cover earlier ones.
    const Stroke strokes[] = {
        {{-85, 45}, {-10, 58}, 10, kMist},       // swing arm
        {{85, 45}, {46, 140}, 10, kMist},        // fork
        {{-16, 70}, {20, 72}, 38, kGrey},        // engine
        {{-112, 116}, {-30, 102}, 14, kOrange},  // tail
        {{-30, 100}, {40, 110}, 30, kOrange},    // tank
        {{62, 106}, {112, 102}, 10, kOrange},    // mudguard
        {{-42, 134}, {4, 112}, 22, kWhite},      // thigh
        {{4, 112}, {-12, 66}, 19, kWhite},       // shin
        {{-40, 138}, {-2, 178}, 34, kRed},       // body
        {{2, 176}, {46, 142}, 15, kRed},         // arm
        {{18, 212}, {20, 212}, 46, kGold},       // helmet
        {{28, 212}, {40, 210}, 14, kInk},        // visor
    };
    const Ui figure = ui.Group({.name = "Bike"});
    for (const float x : {-85.0f, 85.0f}) {
        const Ui wheel = figure.Group({.name = "Wheel", .at = {x, 45}});
        AddDisc(wheel, kInk, 96, 20);
        AddDisc(wheel, kWhite, 62, 6);
    }
    // All outlines are drawn before any colour, 10 units wider and so 5 units proud on every side.
    // Drawn stroke by stroke, the outline of one part would cut across the part before it.
    for (const Stroke& stroke : strokes) AddStroke(figure, {stroke.from, stroke.to, stroke.width + 10, kInk});
    for (const Stroke& stroke : strokes) AddStroke(figure, stroke);
    return figure;
}

// Each 130-unit pitch is half ink and half gold from the strip behind. The 24 pitches make 3120
// units, so a wider canvas needs more stripes.
void AddHazardTape(Ui ui, Anchor anchor, Vec2 at) {
    constexpr int kStripes = 24;
    constexpr float kPitch = 130;
    constexpr float kHeight = 56;
    const Ui tape = ui.Group({.name = "Tape", .anchor = anchor, .at = at, .size = {kStripes * kPitch, kHeight}});
    tape.Box({.color = Palette::kGold, .anchor = Anchor::Fill});
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        tape.Box({.color = Palette::kInk,
                  .style = {.slant = 0.7f},
                  .anchor = Anchor::Left,
                  .at = {stripe * kPitch, 0},
                  .size = {kPitch / 2, kHeight}});
    }
}

// One strip is built for the top edge and turned about each edge's anchor, so its solid side
// always faces outwards and it fades to nothing `depth` units in.
void AddEdgeGlow(Ui ui, Color color, float depth) {
    constexpr float kLongerThanAnyEdge = 4000;
    const struct {
        Anchor edge;
        float turn;
    } sides[] = {{Anchor::Top, 0}, {Anchor::Left, 90}, {Anchor::Bottom, 180}, {Anchor::Right, 270}};
    for (const auto& [edge, turn] : sides) {
        const Ui side = ui.Group({.name = "Edge", .anchor = edge});
        side->SetLocalEuler({0, 0, turn});
        side.Box({.style = {.top = color, .bottom = color.WithAlpha(0)},
                  .anchor = Anchor::Top,
                  .size = {kLongerThanAnyEdge, depth}});
    }
}
