/*
 * Turns each preset into a strength and a duration and plays them as a rumble through SDL. One
 * Motor per run holds both the device and the event, and the event is raised after the attempt to
 * play, whatever came of it.
 */
#include "platform/device/Haptics.h"

#include <SDL.h>

#include <utility>

#include "platform/core/Engine.h"
#include "platform/device/Desktop.h"

namespace {

struct Pulse {
    float strength;  ///< 0 to 1
    Uint32 milliseconds;
};

Pulse PulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0.25f, 15};
        case HapticPreset::Success: return {0.6f, 90};
        case HapticPreset::Warning: return {0.75f, 140};
        case HapticPreset::Failure: return {1, 220};
        case HapticPreset::LightImpact: return {0.35f, 25};
        case HapticPreset::MediumImpact: return {0.65f, 45};
        case HapticPreset::HeavyImpact: return {1, 80};
        case HapticPreset::Default: break;
    }
    // Default breaks out to here, and so would a value outside the enum.
    return {0.8f, 250};
}

/// Looks for a device at the first pulse. SDL closes it when the process ends.
class Motor {
public:
    void Play(Pulse pulse) {
        if (!IsOnDesktop()) return;
        // The flag is set before the search, so a search that finds nothing is not repeated at
        // every pulse.
        if (!std::exchange(searched_, true)) device_ = OpenFirst();
        if (device_) SDL_HapticRumblePlay(device_, pulse.strength, pulse.milliseconds);
    }

    Event<HapticPreset> played;

private:
    static SDL_Haptic* OpenFirst() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
        for (int index = 0; index < SDL_NumHaptics(); ++index) {
            SDL_Haptic* device = SDL_HapticOpen(index);
            // A device that opens but cannot rumble is closed before the next is tried, so at most
            // one stays open.
            if (device && SDL_HapticRumbleInit(device) == 0) return device;
            if (device) SDL_HapticClose(device);
        }
        return nullptr;
    }

    SDL_Haptic* device_ = nullptr;
    bool searched_ = false;
};

}  // namespace

void Haptics::Play(HapticPreset preset) {
    PerRun<Motor>().Play(PulseOf(preset));
    Played()(preset);
}

Event<HapticPreset>& Haptics::Played() {
    return PerRun<Motor>().played;
}
