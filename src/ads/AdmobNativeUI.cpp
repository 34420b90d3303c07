/*
 * Chooses the unit id by the test flag, and hides the content, if set, at each enabling.
 */
#include "ads/AdmobNativeUI.h"

#include "platform/services/DirectAdService.h"

std::string AdmobNativeUI::adUnitId() const {
    return isTest ? DirectAdService::Get().TestUnitId("native") : _adUnitId;
}

void AdmobNativeUI::OnEnable() {
    if (adContent) adContent->SetActive(false);
}
