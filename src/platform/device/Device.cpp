/*
 * Answers questions about the machine and the app, several of them from the "device" settings with
 * a fallback for each value. A reachability set at run time is kept in per-run state and outranks
 * the settings. The installation's identifier is kept in Prefs, and web addresses are handed to
 * SDL once they have passed a check.
 */
#include "platform/device/Device.h"

#include <SDL_cpuinfo.h>
#include <SDL_error.h>
#include <SDL_misc.h>

#include <random>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Desktop.h"
#include "platform/services/ServicesConfig.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace {

struct Network {
    std::optional<Reachability> reachability;
};

ServiceSettings Settings() {
    return ServicesConfig::Section("device");
}

bool IsWebAddress(const std::string& url) {
    const bool isOneWord = std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
    return isOneWord && (url.starts_with("https://") || url.starts_with("http://"));
}

}  // namespace

RuntimePlatform Device::Platform() {
    return Settings().Choice("platform", RuntimePlatform::Linux);
}

Reachability Device::NetworkReachability() {
    return PerRun<Network>().reachability.value_or(Settings().Choice("reachability", Reachability::LocalNetwork));
}

void Device::SetNetworkReachability(Reachability reachability) {
    PerRun<Network>().reachability = reachability;
}

bool Device::IsOnline() {
    return NetworkReachability() != Reachability::None;
}

int Device::SystemMemory() {
    return Settings().Int("systemMemory", SDL_GetSystemRAM());
}

int Device::GraphicsMemory() {
    // Follows a configured "systemMemory" as well: 8000 there gives 4000 here, unless
    // "graphicsMemory" is set.
    return Settings().Int("graphicsMemory", SystemMemory() / 2);
}

std::string Device::AppVersion() {
    return ZORV_VERSION;
}

std::string Device::AppIdentifier() {
    return Engine::Options().appId;
}

std::string Device::EngineVersion() {
    return ZORV_VERSION;  // the platform layer ships with the game
}

std::string Device::UniqueIdentifier() {
    constexpr const char* kKey = "InstallationId";
    // An empty value means that no identifier has been made yet. Four draws of eight hexadecimal
    // digits each give 32 digits, which later calls read back.
    if (Prefs::GetString(kKey).empty()) {
        std::random_device bits;
        Prefs::SetString(kKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", bits(), bits(), bits(), bits()));
    }
    return Prefs::GetString(kKey);
}

std::string Device::DesktopFolder() {
    const char* home = std::getenv("HOME");
    if (!home) return Engine::Options().dataDir;
    const std::string desktop = std::string(home) + "/Desktop";
    return Files::Exists(desktop) ? desktop : home;
}

bool Device::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("Refusing to open \"{}\": it is not a web address", url);
        return false;
    }
    Log::Info("Opening {}", url);
    // SDL_OpenURL returns 0 on success. Without a window the call is skipped and still counts as
    // success, so true does not prove that a browser opened.
    if (!IsOnDesktop() || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("Cannot open {}: {}", url, SDL_GetError());
    return false;
}
