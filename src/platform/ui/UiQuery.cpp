/*
 * Answers what a user could see, find and touch in the UI now. The lists of texts and controls
 * come from walking the flattened tree in painting order and keeping the nodes that pass one
 * visibility test, while hits and the input state are asked of the pointer router.
 */
#include "platform/ui/UiQuery.h"

#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiTree.h"

namespace UiQuery {
namespace {

constexpr float kFaintest = 0.02f;

bool IsVisible(const UiNode& node) {
    if (node.alpha < kFaintest || !node.rect->FromCanvas(Vec2(0))) return false;
    const Rect bounds = node.clip.value_or(node.rect->CanvasBounds());
    // Two rectangles overlap while their middles are closer than half their summed sizes: a 200
    // wide one on a 1000 wide canvas shows up to 600 from the middle.
    const Vec2 reach = (Screen::CanvasSize() + Vec2(bounds.width, bounds.height)) / 2.0f;
    return std::abs(bounds.Centre().x) < reach.x && std::abs(bounds.Centre().y) < reach.y;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const UiNode& node : FlattenUi()) {
        const auto* label = dynamic_cast<const UiText*>(node.graphic);
        if (!label || label->color.a < kFaintest || !IsVisible(node)) continue;
        if (std::string text = label->PlainText(); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<Ref<SceneObject>> VisibleControls() {
    std::vector<Ref<SceneObject>> controls;
    for (const UiNode& node : FlattenUi()) {
        const auto* control = node.rect->Object().Find<UiControl>();
        if (control && control->IsLive() && IsVisible(node)) controls.push_back(control->Object());
    }
    return controls;
}

Ref<SceneObject> FindControl(std::string_view name) {
    Ref<SceneObject> topmost;
    for (const Ref<SceneObject>& control : VisibleControls()) {
        // Later nodes are painted over earlier ones, so the last match wins.
        if (control->name == name) topmost = control;
    }
    return topmost;
}

Vec2 ScreenPoint(const SceneObject& object, Vec2 share) {
    const UiRect& rect = *object.Get<UiRect>();
    // The pivot is the object's origin: with pivot 0.5 and size 100, a share of 1 lies at 50.
    return Canvas::ToScreen(object.ToWorld(Vec3((share - rect.Pivot()) * rect.Size(), 0)));
}

Ref<SceneObject> TargetAt(Vec2 pixel) {
    return PointerRouter::TargetAt(Canvas::FromScreen(pixel));
}

void ScrollIntoView(const SceneObject& object) {
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) {
        ScrollView* view = at->Find<ScrollView>();
        // Read anew for each view, as scrolling an inner one moves the object.
        const Vec2 middle = object.Get<UiRect>()->CanvasBounds().Centre();
        if (view && !at->Get<UiRect>()->CanvasBounds().Contains(middle)) view->ScrollTo(object);
    }
}

bool IsInputOn() {
    return PointerRouter::Get().IsOn();
}

}  // namespace UiQuery
