/*
 * Walks the canvases depth first into one list of rectangles, each with the alpha, touchability
 * and clip inherited from above. Parents come before their children, so a search from the back
 * finds the topmost graphic. Every call passes the node by value, which keeps one branch's
 * settings out of its siblings.
 */
#include "platform/ui/UiTree.h"

#include "platform/ui/Canvas.h"

namespace {

template <class T>
T* Live(const SceneObject& object) {
    T* component = object.Find<T>();
    return component && component->IsLive() ? component : nullptr;
}

void Flatten(const SceneObject& object, UiNode node, std::vector<UiNode>& nodes) {
    if (const UiGroup* group = Live<UiGroup>(object)) {
        // Nested groups multiply, 0.5 inside 0.5 giving 0.25, and once touches are off nothing
        // further down turns them on again.
        node.alpha *= Clamp01(group->alpha);
        node.touchable &= group->blocksTouches;
    }
    if ((node.rect = object.Find<UiRect>())) {
        node.graphic = Live<UiGraphic>(object);
        nodes.push_back(node);
        // Set after the node is stored, so a clip limits the descendants and not its own graphic.
        if (Live<UiClip>(object)) {
            const Rect bounds = node.rect->CanvasBounds();
            node.clip = Overlap(bounds, node.clip.value_or(bounds));
        }
    }
    for (const SceneObject* child : object.Children()) {
        // A nested canvas is left to the loop over all canvases, or it would be listed twice.
        if (child->IsActive() && !child->Find<Canvas>()) Flatten(*child, node, nodes);
    }
}

bool Stops(const UiNode& node, Vec2 point) {
    if (!node.graphic || !node.graphic->receivesPointer || !node.touchable) return false;
    if (node.clip && !node.clip->Contains(point)) return false;
    // Tested in the object's own space, so that the corners around a turned rectangle do not
    // count.
    const std::optional<Vec2> local = node.rect->FromCanvas(point);
    return local && node.rect->LocalRect().Contains(*local);
}

}  // namespace

std::vector<UiNode> FlattenUi() {
    std::vector<UiNode> nodes;
    for (const Ref<Canvas>& canvas : Canvas::All()) Flatten(canvas->Object(), {}, nodes);
    return nodes;
}

UiGraphic* GraphicAt(Vec2 point) {
    const std::vector<UiNode> nodes = FlattenUi();
    const auto hit = std::find_if(nodes.rbegin(), nodes.rend(), [&](const UiNode& node) { return Stops(node, point); });
    return hit == nodes.rend() ? nullptr : hit->graphic;
}

Rect Overlap(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    // Spans 0 to 10 and 20 to 30 would give -10; the floor makes that 0.
    return {x, y, std::max(right - x, 0.0f), std::max(top - y, 0.0f)};
}
