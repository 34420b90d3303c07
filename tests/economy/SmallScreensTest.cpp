/*
 * Tests small UI components one at a time on hand-built scene objects, without starting the whole
 * game. Each test sets the inputs a component reads, such as the screen size, a setting or the
 * time scale, then calls it or advances time and looks at the result.
 */
#include "economy/ContentText.h"
#include "economy/ShakeGUI.h"
#include "economy/Tutorial.h"
#include "economy/UIItem.h"
#include "foundation/GameDatas.h"
#include "framework/GUIManager.h"
#include "platform/device/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "support/EngineTest.h"

using namespace ZorvGame::Ultilities;

namespace {

using SmallScreens = EngineTest;

TEST_F(SmallScreens, StoreTabsFollowTheScrollPosition) {
    SceneObject& bar = SceneObject::Create("Store").AddChild("Tabs");
    ContentText& tabs = bar.Add<ContentText>();
    for (std::size_t tab = 0; tab < 3; ++tab) {
        tabs.imagesContext[tab] = bar.AddChild("Highlight").Add<UiImage>();
        tabs.textsContext[tab] = bar.AddChild("Label").Add<UiText>();
    }
    // The order matters, because a position outside 0 to 1 keeps the tab chosen before it: 1.2
    // stays on tab 1 and -0.1 on tab 2.
    const std::pair<float, std::size_t> steps[] = {{0.35f, 0}, {0.36f, 1}, {1.2f, 1}, {1, 2}, {-0.1f, 2}, {0.75f, 1}};
    for (const auto& [position, selected] : steps) {
        tabs.CheckPosTextScroll({position, 0});
        for (std::size_t tab = 0; tab < 3; ++tab) {
            EXPECT_EQ(tabs.imagesContext[tab]->Object().IsActive(), tab == selected) << position;
            EXPECT_EQ(tabs.textsContext[tab]->color, tab == selected ? kBlack : kWhite) << position;
        }
    }
}

TEST_F(SmallScreens, ACardParksBeyondTheWiderOfScreenAndCanvas) {
    // The canvas is 1080 units high, so 840 by 360 gives it a width of 840 * 3 = 2520. At 3840 by
    // 2160 the canvas is only 1920 wide and the screen counts instead, which puts the card at 150
    // + 1920 + 750 = 2820.
    const std::pair<Vec2i, float> cases[] = {{{640, 360}, 1920}, {{840, 360}, 2520}, {{3840, 2160}, 3840}};
    for (const auto& [screen, width] : cases) {
        Screen::SetSize(screen);
        SceneObject& card = SceneObject::Create("Card");
        card.Add<UiRect>().SetSize({300, 600});
        card.Add<UIItem>();
        EXPECT_NEAR(card.LocalPosition().x, 150 + width / 2 + 750, 1) << screen.x;
    }
}

TEST_F(SmallScreens, OnlyAHardLandingShakesTheHudAndOnlyIfAllowed) {
    const struct {
        const char* setting;
        float landing;
        bool shakes;
    } cases[] = {{"true", 0.15f, false}, {"true", 0.5f, true}, {"false", 1, false}};
    for (const auto& [setting, landing, shakes] : cases) {
        SCOPED_TRACE(landing);
        GameDatas::SetGUIShake(setting);
        SceneObject& hud = SceneObject::Create("HUD");
        ShakeGUI& shaker = hud.Add<ShakeGUI>();
        shaker.Shake(landing);
        // A shake must show within 0.3 seconds; for the other rows the same wait proves that
        // nothing moves.
        EXPECT_EQ(AdvanceUntil([&] { return hud.LocalPosition() != Vec3(0); }, 0.3), shakes);
        Advance(0.6);
        // The HUD has to return exactly to its place, or repeated landings would make it drift.
        EXPECT_EQ(hud.LocalPosition(), Vec3(0));
        EXPECT_FALSE(shaker.isShaking);
    }
}

TEST_F(SmallScreens, SlowMotionDoesNotSlowTheHint) {
    Time::SetScale(0.15f);
    GUIManager::Instance().currentTutorial = "Press the Lean button to Roll";
    SceneObject& hint = SceneObject::Create("Hint");
    UiText& label = hint.Add<UiText>("old");
    hint.Add<Tutorial>().textTutorial = label;
    // The words appear one after another. At a scale of 0.15 the 0.6 seconds below would shrink to
    // 0.09 if the hint followed game time.
    ASSERT_TRUE(AdvanceUntil([&] { return label.Text() == "Press"; }, 0.8));
    Advance(0.6);
    EXPECT_EQ(label.Text(), "Press the Lean button to Roll");
}

}  // namespace
