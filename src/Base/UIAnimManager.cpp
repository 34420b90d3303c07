/*
 * Keeps the current UI root and the two lists of shown elements in one Root, reached through
 * PerRun, and works out where an element waits off screen. The lists belong to Root and not to the
 * manager, so they outlive a replaced manager and may hold empty references.
 */
#include "Base/UIAnimManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/UiRect.h"

namespace {

struct Root {
    Ref<UIAnimManager> manager;
    std::vector<Ref<UIAnim>> screens, popups;
};

}  // namespace

Ref<UIAnimManager> UIAnimManager::instance() {
    return PerRun<Root>().manager;
}

Ref<SceneObject> UIAnimManager::RootTransform() {
    return instance() ? &instance()->Object() : nullptr;
}

Ref<UiRect> UIAnimManager::RootRectTransform() {
    return instance() ? RootTransform()->Get<UiRect>() : nullptr;
}

std::vector<Ref<UIAnim>>& UIAnimManager::ScreenList() {
    return PerRun<Root>().screens;
}

std::vector<Ref<UIAnim>>& UIAnimManager::PopupList() {
    return PerRun<Root>().popups;
}

Vec2 UIAnimManager::GetPosBy(Ref<UiRect> rectTransform, MovePosition position) {
    const Ref<UiRect> root = RootRectTransform();
    // Answers with the root's own position, whatever the element's parent is, and needs no
    // element.
    if (position == MovePosition::ParentPosition) return root ? root->AnchoredPosition() : Vec2(0);
    if (!root || !rectTransform) {
        Log::Error("[UIAnimaion] GetPosition: {} has no {}",
                   rectTransform ? rectTransform->Object().name : "the element", root ? "rectangle" : "UI root");
        return Vec2(0);
    }
    // Half the screen plus the part of the element on one side of its pivot. A 1080 x 1920 root
    // and a 400 x 300 element with pivot (0.5, 0.5) give (740, 1110), so BottomScreenEdge is (0,
    // -1110).
    const Vec2 beyond = root->Size() * 0.5f + rectTransform->Size() * rectTransform->Pivot();
    switch (position) {
        case MovePosition::TopScreenEdge: return {startAnchoredPosition2D.x, beyond.y};
        case MovePosition::BottomScreenEdge: return {startAnchoredPosition2D.x, -beyond.y};
        case MovePosition::RightScreenEdge: return {beyond.x, startAnchoredPosition2D.y};
        case MovePosition::LeftScreenEdge: return {-beyond.x, startAnchoredPosition2D.y};
        default:
            Log::Warning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
            return Vec2(0);
    }
}

void UIAnimManager::StartDoCoroutine(Routine routine) {
    if (instance()) instance()->Start(std::move(routine));
}

void UIAnimManager::OnCreate() {
    if (instance()) instance()->Object().Destroy();
    PerRun<Root>().manager = this;
}
