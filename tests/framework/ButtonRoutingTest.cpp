/*
 * Follows a press from the finger through ButtonEvents to the actions registered in ButtonManager,
 * and checks when the click is let through. The fixture registers three actions that write to one
 * string, so a comparison shows both which of them ran and in what order. Simulated time then
 * separates the press itself from the click, which waits for the button's bounce.
 */
#include "framework/ButtonEvents.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiQuery.h"
#include "support/EngineTest.h"

using namespace ZorvGame::Ultilities;

namespace {

class ButtonRouting : public EngineTest {
protected:
    ButtonRouting() {
        const auto note = [this](const char* what) { return [this, what] { heard += what; }; };
        ButtonManager::Instance().ButtonList[ButtonName::Play] = {"Play", FROM::Home, note("click"), note("down "),
                                                                  note("up ")};
        GUIManager::Instance().EventSystem = SceneObject::Create("Input").Add<UiInputSystem>().Object();
        button.Add<UiImage>().receivesPointer = true;
        button.Add<UiButton>();
        routing = button.Add<ButtonEvents>(ButtonName::Play);
    }

    // A frame after each half lets the press and the release be handled separately.
    void Tap() {
        Input::FingerDown(0, UiQuery::ScreenPoint(button));
        Frames();
        Input::FingerUp(0, UiQuery::ScreenPoint(button));
        Frames();
    }

    // The tween changes nothing; its id alone makes the UI count as busy until it ends.
    void KeepUiBusy(float seconds) {
        Tweens::Number(nullptr, 0, 1, seconds, [](float) {}).SetId(kBusyTweenId);
    }

    SceneObject& button = UiRect::Create(Canvas::Create("Canvas").Object(), "Button").Object();
    Ref<ButtonEvents> routing;
    std::string heard;
};

TEST_F(ButtonRouting, ActsOnceAfterTheBounceHoweverOftenItIsTapped) {
    Tap();
    Advance(0.2);
    EXPECT_EQ(heard, "down up ");
    EXPECT_GT(button.LocalScale().x, 1);
    Advance(0.17);
    // The bounce is still running 0.37 s after the first tap, so this tap is swallowed whole: not
    // even a second "down" is heard.
    Tap();
    Advance(1);
    EXPECT_EQ(heard, "down up click");
    EXPECT_EQ(button.LocalScale(), Vec3(1));
}

TEST_F(ButtonRouting, DropsClicksButNotHoldsWhileBusyOrInForbiddenSlowMotion) {
    // Without the bounce the click comes at once, so the checks need no waiting.
    routing->allowEffect = false;
    KeepUiBusy(0.2f);
    Tap();
    // Taking the text out empties it for the next step.
    EXPECT_EQ(std::exchange(heard, ""), "down up ");

    Advance(0.3);
    GameManager::Instance().SlowMotion(true);
    Tap();
    EXPECT_EQ(std::exchange(heard, ""), "down up click");
    routing->allowWhenSlowMotion = false;
    Tap();
    EXPECT_EQ(heard, "down up ");
}

TEST_F(ButtonRouting, WorksDuringAPauseEvenIfThatFrozeAPopup) {
    KeepUiBusy(0.2f);
    // Stopping time freezes the busy tween, which would then never end. The click must get through
    // all the same, and the bounce has to run on real time.
    Time::SetScale(0);
    Tap();
    Advance(0.4);
    EXPECT_EQ(heard, "down up click");
}

TEST_F(ButtonRouting, InputComesBackWhenThePressTakesTheButtonAway) {
    Tap();
    EXPECT_FALSE(UiQuery::IsInputOn());
    // Input is off during the bounce. If only the button itself could switch it on again,
    // destroying it here would leave the whole UI dead.
    button.Destroy();
    Advance(0.55);
    EXPECT_TRUE(UiQuery::IsInputOn());
}

}  // namespace
