#include "ads/AdsManagerMRecHelper.h"

#include "Base/UIAnim.h"
#include "ads/AdsManager.h"
#include "platform/scene/SceneObject.h"

namespace Base::Ads {

void AdsManagerMRecHelper::OnCreate() {
    uiAnim = Object().Get<UIAnim>();
}

void AdsManagerMRecHelper::OnEnable() {
    uiAnim->OnAnimStatusChanged.Add(*this, [](UIAnimStatus status) {
        if (status == UIAnimStatus::IsShowing || status == UIAnimStatus::IsShow) AdsManager::HideMRec(false);
    });
}

void AdsManagerMRecHelper::OnDisable() {
    if (uiAnim) uiAnim->OnAnimStatusChanged.Remove(*this);
}

}  // namespace Base::Ads
