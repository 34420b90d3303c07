/*
 * Shows and hides panels under one manager and follows their status, position and callbacks. The
 * fixture makes a canvas with the manager, the tests add inactive panels to it, and Advance plays
 * the animations step by step. Game time stands still throughout, so whatever moves here runs on
 * unscaled time.
 */
#include <gmock/gmock.h>

#include "Base/UIAnimManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"

using enum UIAnimStatus;
using testing::ElementsAre;

namespace {

class UiAnimation : public EngineTest {
protected:
    UiAnimation() { Time::SetScale(0); }

    /// 400 × 200, and never yet active.
    static UIAnim& AddElement(SceneObject& parent, NavigationType navigation = NavigationType::None) {
        SceneObject& object = UiRect::Create(parent, "Panel", RectDef::At(Anchor::Centre, {0, 0}, {400, 200})).Object();
        // Switched off before the component is added, so that showing the panel is what first
        // activates it.
        object.SetActive(false);
        UIAnim& element = object.Add<UIAnim>();
        element.navigation = navigation;
        return element;
    }

    SceneObject& root = Canvas::Create("Root").Object().Add<UIAnimManager>().Object();
};

}  // namespace

TEST_F(UiAnimation, SlidesInAndOutWithItsChildWhileTheGameIsPaused) {
    UIAnim& panel = AddElement(root);
    UIAnim& child = AddElement(panel.Object());
    child.animationIn = AnimType::FadeIn;
    panel.positionOut = MovePosition::LeftScreenEdge;
    const UiRect& rect = *panel.Object().Get<UiRect>();
    std::string calls;

    panel.Show([&] { calls += "start "; }, [&] { calls += "shown "; }, [&] { calls += "after "; });
    // On a canvas of 1920 × 1080 a panel 200 high is just out of view at 540 + 100 below the
    // middle. To the left, with a width of 400, it takes 960 + 200, the -1160 further down.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, -640));
    Advance(0.2);
    // The child waits for its parent: still hidden after 0.2 s, fully shown by 0.6 s.
    EXPECT_EQ(child.status(), IsHide);
    Advance(0.4);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0));
    EXPECT_EQ(child.Object().Get<UiGroup>()->alpha, 1);
    EXPECT_TRUE(child.Object().IsActive());

    panel.Hide([&] { calls += "hidden"; });
    Advance(0.25);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-1160, 0));
    EXPECT_FALSE(panel.Object().IsActive());
    EXPECT_EQ(child.status(), IsHide);
    EXPECT_EQ(calls, "start shown after hidden");
}

TEST_F(UiAnimation, OnlyOneScreenComesInAtATime) {
    UIAnim& first = AddElement(root, NavigationType::Screen);
    UIAnim& second = AddElement(root, NavigationType::Screen);
    UIAnim& popup = AddElement(root, NavigationType::Popup);
    // The first screen is still coming in, so the second is refused with a warning, while the
    // popup is not held back. After 0.3 s the way is free.
    for (UIAnim* element : {&first, &second, &popup}) element->SetShow();
    EXPECT_EQ(log.Count("Panel Show IsHide", Log::Level::Warning), 1);
    EXPECT_EQ(second.status(), IsHide);
    EXPECT_EQ(popup.status(), IsShowing);
    Advance(0.3);
    second.SetShow();
    EXPECT_EQ(second.status(), IsShowing);
}

TEST_F(UiAnimation, AnInterruptedShowIsReportedAsHidingAndAHiddenElementHidesOnlyWhenForced) {
    UIAnim& panel = AddElement(root);
    std::vector<UIAnimStatus> heard;
    panel.OnAnimStatusChanged.Add([&](UIAnimStatus status) { heard.push_back(status); });
    panel.SetShow();
    // Stops midway, so that the first SetHide meets a panel that is still coming in.
    Advance(0.1);
    for (const bool force : {false, false, true}) {
        panel.SetHide(force);
        Advance(0.3);
    }
    // The first hide closes the show with IsShow and then reports IsHiding and IsHide. The second
    // finds the panel hidden and adds nothing; the forced third runs through both again.
    EXPECT_THAT(heard, ElementsAre(IsShowing, IsShow, IsHiding, IsHide, IsHiding, IsHide));
}
