/*
 * Keeps the UI's root rectangles matched to the screen and tracks the enabled canvases. Canvases
 * join a per-run list when enabled and leave it when disabled; `All` hands out a sorted copy. Both
 * canvases and safe areas refit on every update, so a change of screen size is picked up without
 * an event.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/device/Screen.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiPass.h"

namespace {

/// The first canvas of a run brings the UI's input and drawing with it.
struct Canvases {
    Canvases() {
        PointerRouter::Get();
        InstallUiPass();
    }
    std::vector<Ref<Canvas>> live;
};

}  // namespace

Canvas& Canvas::Create(std::string name, int sortOrder, SceneObject* parent) {
    Canvas& canvas = SceneObject::Create(std::move(name), parent).Add<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.FitScreen();
    return canvas;
}

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> all = PerRun<Canvases>().live;
    // The stable sort leaves canvases of equal order in the order they were enabled.
    std::ranges::stable_sort(all, {}, [](const Ref<Canvas>& canvas) { return canvas->sortOrder; });
    return all;
}

Vec2 Canvas::FromScreen(Vec2 pixel) {
    // The origin moves to the screen's centre: at 1920 × 1080 and 2 pixels a unit, pixel (1920,
    // 1080) becomes (480, 270).
    return (pixel - Vec2(Screen::Size()) / 2.0f) / Screen::PixelsPerCanvasUnit();
}

Vec2 Canvas::ToScreen(Vec2 point) {
    return point * Screen::PixelsPerCanvasUnit() + Vec2(Screen::Size()) / 2.0f;
}

void Canvas::OnEnable() {
    PerRun<Canvases>().live.push_back(this);
    FitScreen();
}

void Canvas::OnUpdate() {
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(PerRun<Canvases>().live, Ref(this));
}

void Canvas::OnAppFocus(bool focused) {
    // A release that happens while the app is out of focus may go unreported, which would leave
    // the input held.
    if (!focused) Input::ReleaseAll();
}

void Canvas::FitScreen() {
    Object().GetOrAdd<UiRect>().SetSize(Screen::CanvasSize());
}

SceneObject& SafeArea::Create(SceneObject& parent, std::string name) {
    SceneObject& object = UiRect::Create(parent, std::move(name)).Object();
    object.Add<SafeArea>().Fit();
    return object;
}

void SafeArea::OnUpdate() {
    Fit();
}

void SafeArea::Fit() {
    const Rect area = Screen::SafeArea();
    // Anchors are shares of the screen: an inset of 100 pixels in 2000 gives 0.05.
    const Vec2 min = Vec2(area.x, area.y) / Vec2(Screen::Size());
    const Vec2 max = Vec2(area.x + area.width, area.y + area.height) / Vec2(Screen::Size());
    UiRect& rect = Object().GetOrAdd<UiRect>();
    if (min != rect.AnchorMin()) rect.SetAnchorMin(min);
    if (max != rect.AnchorMax()) rect.SetAnchorMax(max);
}
