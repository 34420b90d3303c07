/*
 * Sizes and places rectangles by rule, from the leaves of the tree up, because a parent's size may
 * rest on its children's. Enabling a rule lists it for the layout phase and rebuilds its object's
 * subtree at once; from then on the list is run each time that phase comes. Fitters set sizes, and
 * a group reads them to measure its lines and hand each child a slot. Measuring and placing share
 * the same line breaking, so a fitted group and its contents agree.
 */
#include "platform/ui/UiLayout.h"

#include <glm/common.hpp>

#include "platform/core/Engine.h"

namespace {

struct LiveRules {
    LiveRules() {
        Engine::Hook(Phase::Layout, [this] { Apply(); });
    }

    void Add(UiLayout& rule) {
        // A rule enabled again may still be listed, as stale entries go only in `Apply()`.
        std::erase_if(rules, [&](const Entry& entry) { return entry.rule.Get() == &rule; });
        int depth = 0;
        for (const SceneObject* at = &rule.Object(); at; at = at->Parent()) ++depth;
        // Rules of equal depth stay in the order they were added.
        rules.insert(std::ranges::upper_bound(rules, depth, std::greater(), &Entry::depth), {rule, depth});
    }

    void Apply() {
        std::erase_if(rules, [](const Entry& entry) { return !entry.rule || !entry.rule->IsLive(); });
        for (const Entry& entry : rules) entry.rule->Apply();
    }

    struct Entry {
        Ref<UiLayout> rule;
        int depth = 0;
    };
    std::vector<Entry> rules;  ///< deepest first
};

/// Swaps x and y for a vertical layout, so that x always runs along the axis. It is its own inverse.
Vec2 Oriented(Vec2 value, UiAxis axis) {
    return axis == UiAxis::Horizontal ? value : Vec2(value.y, value.x);
}

/// A run of children, measured along and across the axis.
struct Line {
    std::vector<UiRect*> children;
    Vec2 size{0};
};

std::vector<Line> LinesOf(const SceneObject& object, const LayoutDef& def) {
    std::vector<Line> lines;
    for (const SceneObject* child : object.Children()) {
        UiRect* rect = child->IsActiveSelf() ? child->Find<UiRect>() : nullptr;
        if (!rect) continue;
        // A line holds at least one child once begun, so a `wrapAfter` of 0 never matches.
        if (lines.empty() || std::ssize(lines.back().children) == def.wrapAfter) {
            // Starting one spacing short cancels the one added with the first child: widths 30 and
            // 50 with spacing 10 give −10 + 40 + 60 = 90.
            lines.push_back({.size = {-def.spacing, 0}});
        }
        Line& line = lines.back();
        const Vec2 size = Oriented(rect->Size(), def.axis);
        line.children.push_back(rect);
        line.size = {line.size.x + def.spacing + size.x, std::max(line.size.y, size.y)};
    }
    return lines;
}

Vec2 BlockSize(const std::vector<Line>& lines, float spacing) {
    Vec2 size(0, lines.empty() ? 0 : -spacing);
    for (const Line& line : lines) size = {std::max(size.x, line.size.x), size.y + spacing + line.size.y};
    return size;
}

}  // namespace

void UiLayout::Rebuild(SceneObject& root) {
    if (!root.IsActiveSelf()) return;
    for (SceneObject* child : root.Children()) Rebuild(*child);
    for (const auto& component : root.Components()) {
        auto* rule = dynamic_cast<UiLayout*>(component.get());
        if (rule && rule->IsEnabled()) rule->Apply();
    }
}

void UiLayout::OnEnable() {
    PerRun<LiveRules>().Add(*this);
    Rebuild(Object());
}

Vec2 LayoutGroup::PreferredSize() const {
    return Oriented(BlockSize(LinesOf(Object(), def), def.spacing), def.axis) + 2.0f * def.padding;
}

void LayoutGroup::Apply() {
    // The rectangle needs its final size before the room in it is measured, whichever of the two
    // components comes first.
    if (auto* fitter = Object().Find<ContentFitter>(); fitter && fitter->IsEnabled()) fitter->Apply();
    const UiRect& rect = *Object().Get<UiRect>();
    const Rect area = rect.LocalRect();
    const Vec2 topLeft(area.x + def.padding.x, area.y + area.height - def.padding.y);
    const Vec2 room = Oriented(rect.Size() - 2.0f * def.padding, def.axis);
    const std::vector<Line> lines = LinesOf(Object(), def);

    float across = (room.y - BlockSize(lines, def.spacing).y) * ShareOf(def.crossAlign);
    for (const Line& line : lines) {
        float along = (room.x - line.size.x) * ShareOf(def.align);
        for (UiRect* child : line.children) {
            const Vec2 size = Oriented(child->Size(), def.axis);
            const Vec2 corner(along, across + (line.size.y - size.y) * ShareOf(def.crossAlign));
            // Slots are given by their middle. `corner` counts down from the top, while y runs up,
            // hence the −1.
            child->TakeSlot(topLeft + Oriented(corner + size / 2.0f, def.axis) * Vec2(1, -1));
            along += size.x + def.spacing;
        }
        across += line.size.y + def.spacing;
    }
}

void ContentFitter::Apply() {
    UiRect& rect = *Object().Get<UiRect>();
    Vec2 wanted = rect.Size();
    // Text comes before a group; with neither, the present size is only held to `maxSize`.
    if (const auto* text = Object().Find<UiText>()) {
        wanted = text->PreferredSize();
    } else if (const auto* group = Object().Find<LayoutGroup>()) {
        wanted = group->PreferredSize();
    }
    wanted = glm::clamp(wanted, Vec2(0), maxSize);
    rect.SetSize({fitWidth ? wanted.x : rect.Width(), fitHeight ? wanted.y : rect.Height()});
}

void AspectFitter::Apply() {
    UiRect& rect = *Object().Get<UiRect>();
    const UiRect* parent = Object().Parent() ? Object().Parent()->Find<UiRect>() : nullptr;
    const Vec2 room = parent ? parent->Size() : rect.Size();
    if (aspectRatio <= 0) return;
    float width = rect.Width();
    switch (mode) {
        case Mode::WidthControlsHeight: break;
        case Mode::HeightControlsWidth: width = rect.Height() * aspectRatio; break;
        // With ratio 2 in a 300 by 100 parent, this gives 200 by 100 and the next mode 300 by 150.
        case Mode::FitInParent: width = std::min(room.x, room.y * aspectRatio); break;
        case Mode::EnvelopeParent: width = std::max(room.x, room.y * aspectRatio); break;
    }
    rect.SetSize({width, mode == Mode::HeightControlsWidth ? rect.Height() : width / aspectRatio});
}
