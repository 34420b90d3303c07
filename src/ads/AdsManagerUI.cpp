/*
 * Sends a debug switch to AdsManager::TriggerEvent by its event name. A button sends true on each
 * click, and a toggle reads the current value again whenever it is enabled.
 */
#include "ads/AdsManagerUI.h"

#include "ads/AdsManager.h"
#include "platform/ui/UiControls.h"

namespace Base::Ads {

void AdsManagerUI::OnCreate() {
    if (!toggle) toggle = Object().Get<UiToggle>();
    if (!button) button = Object().Get<UiButton>();
    if (toggle) toggle->onValueChanged.Add(*this, [this](bool isOn) { AdsManager::TriggerEvent(eventName, isOn); });
    if (button) button->onClick.Add(*this, [this] { AdsManager::TriggerEvent(eventName, true); });
}

void AdsManagerUI::OnEnable() {
    if (toggle) toggle->SetIsOn(AdsManager::IsSwitchOn(eventName), false);
}

}  // namespace Base::Ads
