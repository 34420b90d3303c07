/*
 * Walks the game through its screens with short scripts and checks where the visible controls end
 * up. One test looks for controls outside the safe area of a notched screen, the other for
 * settings that collide with the ad beside them.
 */
#include "platform/device/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiRect.h"
#include "support/GameTest.h"

namespace {

class ScreenLayout : public GameTest {
protected:
    static Rect BoundsOf(const Ref<SceneObject>& object) { return object->Get<UiRect>()->CanvasBounds(); }

    static bool IsInSafeArea(const SceneObject& control) {
        // Two opposite corners are enough for an upright rectangle inside another.
        return Screen::SafeArea().Contains(UiQuery::ScreenPoint(control, Vec2(0))) &&
               Screen::SafeArea().Contains(UiQuery::ScreenPoint(control, Vec2(1)));
    }
};

TEST_F(ScreenLayout, ANotchHidesNoControl) {
    Screen::SetSize({1560, 720});
    Screen::SetSafeInsets(90, 30, 90, 24);
    // Each script carries on from the screen that the one before it left, so their order can't be
    // changed.
    for (const char* screen : {"home", "tap Settings\nuntil button Music", "tap CloseSettings\ntap Garage\nwait 2",
                               "level Level_GasStation_02", "tap Pause\nuntil button Resume",
                               "tap Resume\nride\nuntil button Continue", "until button FreeX3"}) {
        game.Run(screen);
        game.Wait(1);
        for (const Ref<SceneObject>& control : UiQuery::VisibleControls()) {
            // Controls in a scroll view are exempt, since scrolling can bring them into the safe
            // area.
            EXPECT_TRUE(control->GetInParent<ScrollView>() || IsInSafeArea(*control)) << control->name;
        }
    }
}

TEST_F(ScreenLayout, TheSettingsStandClearOfTheirRectangleAdAndTakeItWithThem) {
    game.Run("home\nwait 3\ntap Settings\nuntil text Sample ad\nwait 1");
    const Rect ad = BoundsOf(Scenes::FindByName("SampleRectangle"));
    for (const Ref<SceneObject>& control : UiQuery::VisibleControls()) {
        // The ad stands on the left, so each control must begin to the right of its far edge.
        EXPECT_GT(BoundsOf(control).x, ad.x + ad.width) << control->name;
        EXPECT_TRUE(IsInSafeArea(*control)) << control->name;
    }
    game.Run("tap CloseSettings\nuntil button Garage\nexpect no text Sample ad");

    // The wait gives an ad time to appear before its absence is checked.
    game.Run("level Level_GasStation_02\ntap Pause\nuntil button Resume\nwait 2");
    EXPECT_FALSE(Scenes::FindByName("SampleRectangle"));
}

}  // namespace
