/*
 * Keeps the version label current: the text, app version first and bundle version in brackets, is
 * written on start and again on each loaded signal from DataManager.
 */
#include "foundation/VersionInfo.h"

#include "foundation/DataManager.h"
#include "foundation/DebugMode.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiText.h"

namespace {

void CountTap() {
    DebugMode::SetCount(DebugMode::Count() + 1);
    Log::Info("VersionInfo {} click", DebugMode::Count());
}

}  // namespace

void VersionInfo::SetText(std::string text) {
    // Without a label the text is dropped, while taps on the button still count.
    if (version) version->SetText(std::move(text));
}

void VersionInfo::UpdateVersionInfo() {
    SetText(fmt::format("VERSION {} [{}]", Device::AppVersion(), DataManager::BundleVersion()));
}

void VersionInfo::OnCreate() {
    if (!version) version = Object().Get<UiText>();
    if (!button) button = Object().Get<UiButton>();
    if (button) button->onClick.Add(*this, CountTap);
    DataManager::OnLoaded().Add(*this, [this] { UpdateVersionInfo(); });
}
