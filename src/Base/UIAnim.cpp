/*
 * Takes a UI element from IsHide through IsShowing to IsShow, and back through IsHiding, with one
 * tween each way. Show and Hide set the status and start the tween, whose callbacks set the final
 * status, pass the move on to child elements and run the caller's actions. Screens and popups also
 * enter a list in UIAnimManager, which MayShow reads to hold back a second arrival. Show and Hide
 * call Prepare first, because the rest relies on rectTransform.
 */
#include "Base/UIAnim.h"

#include "Base/UIAnimManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTweens.h"

using enum UIAnimStatus;

void UIAnim::OnCreate() {
    Prepare();
}

void UIAnim::OnStart() {
    if (_status != IsHide) return;  // it was `Show` that first switched the element on
    if (playAnimAtStart) return Show();
    SetActive(false);
}

/// Once: at creation, or earlier when an element that has never been active is shown.
void UIAnim::Prepare() {
    // A set rectTransform marks the work as done, so later calls change nothing.
    if (rectTransform) return;
    rectTransform = Object().GetOrAdd<UiRect>();
    if (animationIn == AnimType::FadeIn || animationOut == AnimType::FadeOut)
        canvasGroup = Object().GetOrAdd<UiGroup>();
    SetStatus(IsHide);
}

void UIAnim::SetStatus(UIAnimStatus value) {
    if (std::exchange(_status, value) != value) OnAnimStatusChanged(value);
}

void UIAnim::SetActive(bool active) {
    Object().SetActive(active);
}

std::vector<Ref<UIAnim>>* UIAnim::Registry() const {
    if (navigation == NavigationType::None) return nullptr;
    return navigation == NavigationType::Screen ? &UIAnimManager::ScreenList() : &UIAnimManager::PopupList();
}

bool UIAnim::MayShow() const {
    const auto isShowing = [](const Ref<UIAnim>& other) { return other && other->status() == IsShowing; };
    // A popup at IsShowing holds back other popups, but neither a screen nor an element with
    // NavigationType::None. Once it reaches IsShow the next popup may come.
    return _status == IsHide && !(Registry() && std::ranges::any_of(*Registry(), isShowing));
}

void UIAnim::Show(Action actionOnShowStart, Action actionOnShowCompleted, Action afterNextHide) {
    Prepare();
    if (!MayShow()) return Log::Warning("{} Show {}", Object().name, ToString(_status));
    SetStatus(IsShowing);
    if (auto* registry = Registry(); registry && std::ranges::count(*registry, Ref(this)) == 0)
        registry->push_back(this);

    SetActive(true);
    CompleteTweens();
    if (canvasGroup) canvasGroup->alpha = 0;
    rectTransform->SetAnchoredPosition(UIAnimManager::GetPosBy(rectTransform, positionStart));
    Animate(1, Vec2(0), timeAnimationIn)
        .SetDelay(timeDelayIn)
        .SetEase(easeIn)
        .OnStart([self = Ref(this), actionOnShowStart] {
            if (actionOnShowStart) actionOnShowStart();
            if (self) self->onShowStart();
        })
        .OnComplete([self = Ref(this), actionOnShowCompleted] {
            // The element may be gone by now, and the caller's action may destroy it too, hence
            // the second check before onShowCompleted.
            if (!self) return;
            self->ShowChilds();
            self->SetStatus(IsShow);
            if (actionOnShowCompleted) actionOnShowCompleted();
            if (self) self->onShowCompleted();
        });
    // Replaces whatever an earlier Show left, even when the new action is empty.
    actionOnHideCompleted = std::move(afterNextHide);
}

void UIAnim::Hide(Action onCompleted, bool force) {
    Prepare();
    if (_status != IsShowing && _status != IsShow && !force) return;
    CompleteTweens();  // first, or an unfinished show would report IsShow for the whole way out
    SetStatus(IsHiding);
    Animate(0, UIAnimManager::GetPosBy(rectTransform, positionOut), timeAnimationOut)
        .SetDelay(timeDelayOut)
        .SetEase(easeOut)
        .OnStart(Bind(*this, &UIAnim::HideChilds))
        .OnComplete(Bind(*this, &UIAnim::FinishHiding, std::move(onCompleted)));
}

void UIAnim::FinishHiding(const Action& onCompleted) {
    // Tells whether the element is still there after the callbacks, which may destroy it;
    // onCompleted runs even then.
    const Ref<UIAnim> self = this;
    SetStatus(IsHide);
    // Taken out before it runs, so a Show made inside it can store a new action without losing it.
    if (const Action action = std::exchange(actionOnHideCompleted, {})) action();
    if (self) onHideCompleted();
    if (onCompleted) onCompleted();
    if (self && _status == IsHide) SetActive(false);  // a listener may have shown it again
}

void UIAnim::CompleteTweens() {
    Tweens::Kill(*rectTransform, true);
    if (canvasGroup) Tweens::Kill(*canvasGroup, true);
}

// Only one property moves: with a canvasGroup the position is ignored, without one the alpha is.
Tween UIAnim::Animate(float alpha, Vec2 position, float seconds) {
    if (canvasGroup) return Tweens::Fade(*canvasGroup, alpha, seconds).SetRealTime();
    return Tweens::AnchoredMove(*rectTransform, position, seconds).SetRealTime();
}

// Scans the direct children while the list is empty and keeps the result, so a child added later
// goes unnoticed until the kept ones are all gone. Returning a copy lets callbacks change the list
// while ShowChilds or HideChilds walks it.
std::vector<Ref<UIAnim>> UIAnim::Followers() {
    if (listAnimation.empty()) {
        for (const SceneObject* child : Object().Children()) {
            const Ref<UIAnim> animation = child->Get<UIAnim>();
            if (animation && animation->playWithParent) listAnimation.push_back(animation);
        }
    }
    std::erase(listAnimation, Ref<UIAnim>());
    return listAnimation;
}

void UIAnim::ShowChilds() {
    for (const Ref<UIAnim>& child : Followers()) child->Show();
}

void UIAnim::HideChilds() {
    for (const Ref<UIAnim>& child : Followers()) child->Hide();
}
