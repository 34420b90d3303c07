/*
 * Passes banner and rectangle calls to the network that the ad settings name, and keeps the space
 * reserved for banners in step. Show and hide calls first record the wish in State, then tell the
 * network; both steps are skipped when the same call had to create the manager. UpdateBannerArea
 * waits until the user interface has a height, sizes the reserved areas as a share of it, and
 * removes the banner for users who see no ads.
 */
#include "Base/UIAnimManager.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsBannerArea.h"
#include "ads/AdsBannerObj.h"
#include "ads/AdsManager.h"
#include "ads/MaxHelper.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/UiRect.h"

namespace Base::Ads {
namespace {

constexpr double kLayoutSeconds = 0.125;

/// False when the manager has had to be made first: then it has no ads yet to act on.
bool ManagerWasThere() {
    const bool wasThere = static_cast<bool>(AdsManager::instance());
    AdsManager::CheckInstance();
    return wasThere;
}

AdAdapter* BannerNetwork() {
    return AdsManager::instance()->AdapterOf(AdsManager::SettingsAds().useBanner);
}

void TellBannerNetwork(void (IAdsBase::*operation)()) {
    if (AdAdapter* network = BannerNetwork()) (network->*operation)();
}

bool IsRectangleFromMax() {
    return AdsManager::SettingsAds().useMRec == AdMediation::MAX;
}

void ShowPlaceholders(bool shown) {
    for (const SceneObject* root : Scenes::Roots()) {
        for (const Ref<AdsBannerObj>& placeholder : root->GetAllInChildren<AdsBannerObj>())
            placeholder->SetActive(shown);
    }
}

// The root that UIAnimManager already knows comes first, then the object of a UIAnimManager found
// in the scenes, then an object named UIManager. If all three fail the result is null, and
// UpdateBannerArea leaves the areas as they are.
Ref<UiRect> FindUiRoot() {
    if (const Ref<UiRect> root = UIAnimManager::RootRectTransform()) return root;
    if (const Ref<UIAnimManager> manager = Scenes::Find<UIAnimManager>()) return manager->Object().Get<UiRect>();
    const Ref<SceneObject> named = Scenes::FindByName("UIManager");
    return named ? named->Get<UiRect>() : nullptr;
}

// The area is a share of the parent's height: 180 of 1920 gives 0.09375. The height must not be 0,
// which is why UpdateBannerArea waits for the layout. Users without ads get position None.
void FitAreas(float parentHeight) {
    const AdsSettings& settings = AdsManager::SettingsAds();
    const BannerPos position = AdsManager::IsNotShowAds() ? BannerPos::None : settings.bannerPosition;
    for (const Ref<AdsBannerArea>& area : AdsManager::State().AdsBannerAreaList) {
        area->SetArea(static_cast<float>(settings.customSafeBannerArea) / parentHeight, position);
    }
}

}  // namespace

void AdsManager::InitBanner() {
    if (ManagerWasThere()) TellBannerNetwork(&IAdsBase::BannerInit);
}

void AdsManager::DestroyBanner() {
    if (ManagerWasThere()) TellBannerNetwork(&IAdsBase::BannerDestroy);
}

void AdsManager::ShowBanner() {
    // The ad check comes first, so a user without ads does not cause the manager to be created
    // here.
    if (IsNotShowAds() || !ManagerWasThere()) return;
    State().IsShowBannerRequest = true;
    TellBannerNetwork(&IAdsBase::BannerShow);
}

void AdsManager::HideBanner() {
    if (!ManagerWasThere()) return;
    State().IsShowBannerRequest = false;
    TellBannerNetwork(&IAdsBase::BannerHide);
}

void AdsManager::BannerPosition(BannerPos pos) {
    if (AdAdapter* network = BannerNetwork()) network->BannerPosition(pos);
}

void AdsManager::ShowMRec(BannerPos position, Vec2i offsetPosition, bool hideSmallBanner) {
    if (IsNotShowAds() || !ManagerWasThere()) return;
    if (hideSmallBanner) HideBanner();
    State().IsShowBannerRectangleRequest = true;
    // Position and offset reach AdMob alone; the MAX call takes neither.
    if (IsRectangleFromMax()) return instance()->max->MRecShow();
    instance()->admob->MRecShow(position, offsetPosition, kDefaultName, kDefaultName);
}

void AdsManager::HideMRec(bool showSmallBanner) {
    if (!ManagerWasThere()) return;
    if (showSmallBanner) ShowBanner();
    instance()->SetHideMRec();
}

void AdsManager::SetHideMRec() {
    State().IsShowBannerRectangleRequest = false;
    if (!IsRectangleFromMax()) admob->MRecHide();
}

// Long side over short side, so turning the device changes nothing: 1080 by 2400 gives 2.22 either
// way.
float AdsManager::ScreenRatio() {
    const Vec2 size(Screen::Size());
    return std::max(size.x, size.y) / std::min(size.x, size.y);
}

Routine AdsManager::UpdateBannerArea() {
    if (!instance() || SettingsAds().useBanner == AdMediation::NONE) co_return;
    co_await Seconds(kLayoutSeconds);
    ShowPlaceholders(!IsNotShowAds());

    if (!instance()->parentTransform) instance()->parentTransform = FindUiRoot();
    const Ref<UiRect> parent = instance()->parentTransform;
    while (parent && parent->Height() == 0) co_await Seconds(kLayoutSeconds);
    if (parent) FitAreas(parent->Height());
    if (IsNotShowAds()) DestroyBanner();
}

}  // namespace Base::Ads
