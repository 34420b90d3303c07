/*
 * Keeps the on/off state in preferences and the tap count in the one claimed component. SetCount
 * turns taps into switch changes, and SetIsOn stores a change before announcing it. Listeners
 * subscribe in OnCreate, so they are in place when OnStart announces the stored state.
 */
#include "foundation/DebugMode.h"

#include "Base/SoleInstance.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr const char* kPreference = "DebugModeIsOn";

struct Listeners {
    Event<bool> changed;
};

}  // namespace

Ref<DebugMode> DebugMode::instance() {
    return SoleInstance<DebugMode>::Get();
}

bool DebugMode::IsOn() {
    return Prefs::GetInt(kPreference) == 1;
}

void DebugMode::SetIsOn(bool on) {
    if (on == IsOn()) return;
    Prefs::SetInt(kPreference, on);
    Prefs::Save();
    OnChanged()(on);
}

Event<bool>& DebugMode::OnChanged() {
    return PerRun<Listeners>().changed;
}

int DebugMode::Count() {
    return instance() ? instance()->count : 0;
}

void DebugMode::SetCount(int taps) {
    if (!instance()) return;
    // With the limit at 7, the seventh tap stores 7 and switches on; the eighth stores 0 and
    // switches off, so counting starts afresh.
    instance()->count = taps > kTapsToSwitchOn ? 0 : taps;
    if (taps >= kTapsToSwitchOn) SetIsOn(taps == kTapsToSwitchOn);
}

void DebugMode::OnCreate() {
    SoleInstance<DebugMode>::Claim(*this);
}

void DebugMode::OnStart() {
    OnChanged()(IsOn());
}

void DebugModeListenner::OnCreate() {
    DebugMode::OnChanged().Add(*this, [this](bool on) { (on ? debugIsOn : debugIsOff)(); });
}
