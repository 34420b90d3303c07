#include "ads/AdsManagerMRecHelper.h"

#include "Base/UIAnim.h"
#include "ads/AdsManager.h"
#include "platform/scene/SceneObject.h"

namespace Base::Ads {

void AdsManagerMRecHelper::OnCreate() {
    uiAnim = Object().Get<UIAnim>();
}

namespace {

void MakeWayFor(UIAnimStatus status) {
    if (status == UIAnimStatus::IsShowing || status == UIAnimStatus::IsShow) AdsManager::HideMRec(false);
}

}  // namespace

void AdsManagerMRecHelper::OnEnable() {
    uiAnim->OnAnimStatusChanged.Add(*this, MakeWayFor);
    // A hidden panel is switched off, and the helper with it: it is switched on again only after its show has begun.
    MakeWayFor(uiAnim->status());
}

void AdsManagerMRecHelper::OnDisable() {
    if (uiAnim) uiAnim->OnAnimStatusChanged.Remove(*this);
}

}  // namespace Base::Ads
