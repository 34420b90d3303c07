/*
 * Maps the device's memory to a tier and applies that tier's frame rate, texture limit and shadow
 * setting. The check runs once on creation, and SwitchGameQuality can be called again later with
 * another tier.
 */
#include "foundation/QualityManager.h"

#include "foundation/GameDatas.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/render/Renderer.h"

namespace ZorvGame::Ultilities {
namespace {

struct Tier {
    int frameRate;
    int mipLimit;
    const char* shadow;
};
// Indexed by GameQuality, so the rows must stay in the order Low, Normal, High. Ultra has no row,
// and SwitchGameQuality returns before it could index one.
constexpr Tier kTiers[] = {{30, 3, "false"}, {60, 2, "true"}, {60, 0, "true"}};

GameQuality DeviceQuality() {
    // Megabytes. Android needs twice as much for the same tier.
    const int normal = Device::Platform() == RuntimePlatform::Android ? 2048 : 1024;
    const auto has = [](int memory) {
        return Device::SystemMemory() >= memory && Device::GraphicsMemory() >= memory / 2;
    };
    // Both kinds of memory must suffice. An Android device with 3000 MB of system and 1024 MB of
    // graphics memory fails the 4096/2048 test but passes 2048/1024, so it gets Normal.
    return has(2 * normal) ? GameQuality::High : has(normal) ? GameQuality::Normal : GameQuality::Low;
}

}  // namespace

void QualityManager::SwitchGameQuality(GameQuality quality) {
    if (quality > GameQuality::High) return;
    const Tier& tier = kTiers[static_cast<int>(quality)];
    Screen::SetTargetFrameRate(tier.frameRate);
    Renderer::SetMipLimit(tier.mipLimit);
    GameDatas::SetShadow(tier.shadow);
}

void QualityManager::AutoCheckQuality() {
    // Must be read before the switch, which overwrites the same preference with the tier's value.
    const std::string chosenShadow = Prefs::GetString("Shadow");
    SwitchGameQuality(DeviceQuality());
    if (!chosenShadow.empty()) GameDatas::SetShadow(chosenShadow);
}

void QualityManager::OnCreate() {
    Singleton::OnCreate();
    AutoCheckQuality();
}

}  // namespace ZorvGame::Ultilities
