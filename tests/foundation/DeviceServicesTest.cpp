/*
 * Checks the services that adapt the game to its device: quality levels, vibration, the hidden
 * debug switch and the screen shape. Most cases feed in a made-up device or screen, let frames or
 * time pass, and compare what the platform layer was told or which events were raised. Player
 * choices go through stored settings, so some cases also check that these outlast an automatic
 * check or a restart.
 */
#include <gmock/gmock.h>

#include "content/Foundation.h"
#include "foundation/DebugMode.h"
#include "foundation/GameDatas.h"
#include "foundation/QualityManager.h"
#include "foundation/ScreenUtils.h"
#include "foundation/VersionInfo.h"
#include "foundation/VibrationManager.h"
#include "platform/device/Haptics.h"
#include "platform/device/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/services/ServicesConfig.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiText.h"
#include "support/EngineTest.h"

using namespace ZorvGame::Ultilities;
using DeviceServices = EngineTest;
using testing::ElementsAre;

TEST_F(DeviceServices, QualityFollowsMemoryButKeepsThePlayersShadows) {
    // Either kind of memory can pull the quality down: 9000 of graphics memory does not make up
    // for 1500 of system memory, nor the other way round. The limits also differ by platform, as
    // 2048 and 1024 still give full textures on Linux.
    const struct {
        const char* platform;
        int system, graphics, mipLimit;
    } cases[] = {{"Android", 8192, 4096, 0}, {"Android", 4096, 2047, 2}, {"Android", 1500, 9000, 3},
                 {"Linux", 2048, 1024, 0},   {"Linux", 1024, 512, 2},    {"Linux", 9000, 511, 3}};
    for (const auto& [platform, system, graphics, mipLimit] : cases) {
        const std::string device =
            fmt::format(R"("platform": "{}", "systemMemory": {}, "graphicsMemory": {})", platform, system, graphics);
        SCOPED_TRACE(device);
        // Without this, the shadow setting stored by the previous row would count as the player's
        // choice and be kept.
        Prefs::DeleteAll();
        ServicesConfig::Use("{\"device\": {" + device + "}}");
        AddDeviceServices(SceneObject::Create("Managers"));
        EXPECT_EQ(Renderer::MipLimit(), mipLimit);
        EXPECT_EQ(Screen::TargetFrameRate(), mipLimit == 3 ? 30 : 60);
        EXPECT_EQ(GameDatas::Shadow(), mipLimit == 3 ? "false" : "true");
    }
    // The last row was the weakest device, which had switched shadows off. Once the player turns
    // them on, another check must leave them alone.
    GameDatas::SetShadow("true");
    QualityManager::Instance().AutoCheckQuality();
    EXPECT_EQ(GameDatas::Shadow(), "true");
}

TEST_F(DeviceServices, PulsesAreSpacedInGameTimeAndCanBeSwitchedOff) {
    std::vector<HapticPreset> felt;
    Haptics::Played().Add([&](HapticPreset preset) { felt.push_back(preset); });
    const auto vibrateAfter = [&](double seconds, int power) {
        Advance(seconds);
        VibrationManager::Vibrate(power);
    };
    vibrateAfter(1, 1);
    // At 0.08 s after the first pulse this one is dropped, while the next, at 0.12 s, is felt. The
    // gap is therefore counted from the last pulse played; counted from the last request it would
    // be 0.04 s and the third would be lost too.
    vibrateAfter(0.08, 2);
    vibrateAfter(0.04, 3);
    // With time stopped, a second of waiting adds no game time, so the gap has not passed.
    Time::SetScale(0);
    vibrateAfter(1, 2);
    Time::SetScale(1);
    VibrationManager::SetIsOn(0);
    vibrateAfter(1, 2);
    EXPECT_THAT(felt, ElementsAre(HapticPreset::LightImpact, HapticPreset::HeavyImpact));
}

TEST_F(DeviceServices, SevenTapsOnTheVersionSwitchDebugModeOnAndOneMoreOff) {
    AddStartServices();
    SceneObject& label = UiRect::Create(Canvas::Create("Canvas").Object(), "Version").Object();
    const UiText& text = label.Add<UiText>();
    const UiButton& button = label.Add<UiButton>();
    label.Add<VersionInfo>();
    Frames();
    EXPECT_THAT(text.Text(), testing::MatchesRegex(R"(VERSION [0-9.]+ \[1\])"));

    std::vector<bool> changes;
    DebugMode::OnChanged().Add([&](bool on) { changes.push_back(on); });
    for (int tap = 1; tap <= 15; ++tap) {
        button.onClick();
        // Tap 7 switches the mode on and tap 8 off again. The count then starts anew, so taps 9 to
        // 15 make the next seven.
        EXPECT_EQ(DebugMode::IsOn(), tap == 7 || tap == 15) << tap;
    }
    // The mode is already on from tap 15, so no fourth change may be heard.
    DebugMode::SetIsOn(true);
    EXPECT_THAT(changes, ElementsAre(true, false, true));
    Restart();
    EXPECT_TRUE(DebugMode::IsOn());
}

TEST_F(DeviceServices, EachShapeOfScreenIsAnnouncedOnce) {
    ScreenUtils& watcher = Canvas::Create("Canvas").Object().Add<ScreenUtils>();
    std::string heard;
    // The handlers append, so an event raised twice within the three frames would double the text
    // and fail the exact comparison.
    watcher.is43.Add([&](float scale) { heard += fmt::format("4:3 {}", scale); });
    watcher.is169.Add([&](float scale) { heard += fmt::format("16:9 {}", scale); });
    watcher.is219.Add([&](float scale) { heard += fmt::format("21:9 {}", scale); });
    const struct {
        Vec2i pixels;
        Vec2 ratio;
        const char* event;
    } cases[] = {
        {{2400, 1080}, {20, 9}, "21:9 0.9"}, {{1024, 768}, {4, 3}, "4:3 1.12"}, {{720, 1280}, {16, 9}, "16:9 1"}};
    for (const auto& [pixels, ratio, event] : cases) {
        heard.clear();
        Screen::SetSize(pixels);
        Frames(3);
        EXPECT_EQ(heard, event);
        // The ratio is given with the longer side first, so 720 by 1280 is 16:9 as well. A 20:9
        // screen keeps its own ratio although it is announced as 21:9.
        EXPECT_EQ(ScreenUtils::uiScreenRect().ratio, ratio);
    }
    EXPECT_EQ(ScreenUtils::currentOrientation(), ScreenUtils::ScreenOrientation::Portrait);
}
