#pragma once

#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

class Tween;
class UiGroup;
class UiRect;

NAMED_ENUM(UIAnimStatus, IsHide, IsShowing, IsHiding, IsShow);
enum class AnimType { None, SlideIn, SlideOut, FadeIn, FadeOut };
enum class MovePosition { ParentPosition, TopScreenEdge, RightScreenEdge, BottomScreenEdge, LeftScreenEdge };
/// Only one screen, and one popup, may be on its way in at a time.
enum class NavigationType { None, Screen, Popup };

/// Slides or fades a UI element in and out, in real time. An element that fades one way fades both ways, and stays
/// at its start position. Times are seconds.
class UIAnim : public Component {
public:
    NavigationType navigation = NavigationType::None;
    bool playWithParent = true;
    bool playAnimAtStart = false;  ///< otherwise the element starts switched off
    Event<UIAnimStatus> OnAnimStatusChanged;

    AnimType animationIn = AnimType::SlideIn;
    Ease easeIn = Ease::OutCubic;
    MovePosition positionStart = MovePosition::BottomScreenEdge;
    float timeAnimationIn = 0.25f;
    float timeDelayIn = 0;
    Binding onShowStart;
    Binding onShowCompleted;

    AnimType animationOut = AnimType::SlideOut;
    Ease easeOut = Ease::InCubic;
    MovePosition positionOut = MovePosition::BottomScreenEdge;
    float timeAnimationOut = 0.175f;
    float timeDelayOut = 0;
    Binding onHideCompleted;

    UIAnimStatus status() const { return _status; }
    void SetStatus(UIAnimStatus value);
    bool isAnimation() const { return _status == UIAnimStatus::IsShowing || _status == UIAnimStatus::IsHiding; }

    /// Refused, with a warning, unless the element is hidden. `afterNextHide` runs once.
    void Show(Action actionOnShowStart = {}, Action actionOnShowCompleted = {}, Action afterNextHide = {});
    /// Does nothing to an element that is hidden or hiding, unless forced.
    void Hide(Action onCompleted = {}, bool force = false);
    void SetShow() { Show(); }
    void SetHide(bool force = false) { Hide({}, force); }
    void SetActive(bool active);
    void ShowChilds();
    void HideChilds();

private:
    void OnCreate() override;
    void OnStart() override;

    void Prepare();
    std::vector<Ref<UIAnim>>* Registry() const;
    bool MayShow() const;
    void CompleteTweens();
    Tween Animate(float alpha, Vec2 position, float seconds);
    void FinishHiding(const Action& onCompleted);
    std::vector<Ref<UIAnim>> Followers();

    UIAnimStatus _status = UIAnimStatus::IsHide;
    Ref<UiRect> rectTransform;
    Ref<UiGroup> canvasGroup;
    Action actionOnHideCompleted;
    std::vector<Ref<UIAnim>> listAnimation;
};
