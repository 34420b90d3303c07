/*
 * Loads the ads settings from their file and registers the builder of the AdsManager resource.
 * That builder hangs one tree under the root it is given: the manager, its network helpers, the
 * objects for rectangle and app-open ads, and an overlay canvas. The Add functions build one part
 * of the overlay each, and hand its widgets to the component that drives them through that
 * component's fields. Showing and hiding is then left to those components, apart from the
 * developer panel, which its own button opens and closes.
 */
#include "Base/UIAnim.h"
#include "ads/AdmobAppOpen.h"
#include "ads/AdmobHelper.h"
#include "ads/AdmobMRecInter.h"
#include "ads/AdsBannerArea.h"
#include "ads/AdsBannerObj.h"
#include "ads/AdsManager.h"
#include "ads/AdsManagerMRecHelper.h"
#include "ads/AdsManagerUI.h"
#include "ads/AdsToast.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "content/ads/AdsContent.h"
#include "content/ads/ProgressSlider.h"
#include "foundation/DebugMode.h"
#include "platform/scene/Assets.h"
#include "platform/services/SampleAds.h"
#include "platform/storage/Files.h"

using namespace Base::Ads;

namespace {

/// Above the game's screens, and beneath the ads themselves.
constexpr int kOverlaySortOrder = SampleAds::kViewSortOrder - 10;

// Each name serves twice in the developer panel: as the toggle's object name and as the argument
// that tells its AdsManagerUI which switch it is.
constexpr struct {
    std::string_view name;
    const char* text;
} kSwitches[] = {
    {AdsManager::TestForceBackupName, "Skip the default network"},
    {AdsManager::AdUseTestIdName, "Use test unit ids"},
    {AdsManager::AdUseBackupName, "Backup network"},
    {AdsManager::AdUseBackupRewardInterName, "Backup rewarded interstitial"},
    {AdsManager::AdUseBackupBannerInterName, "Backup banner interstitial"},
    {AdsManager::IsRemoveAdsName, "Ads removed"},
};

void AddBannerPlaceholder(Ui overlay) {
    const Ui placeholder = overlay.Group({.name = "BannerPlaceholder", .anchor = Anchor::Bottom});
    // With the pivot on the bottom edge, the placeholder grows upwards when the fitter works out
    // its height from its width.
    placeholder.Rectangle().SetPivot({0.5f, 0});
    const float shape = placeholder->Add<AdsBannerObj>().defaultAspectRatio;
    placeholder->Add<AspectFitter>(AspectFitter::Mode::WidthControlsHeight, shape);
}

void AddToast(Ui area) {
    const Ui holder = area.Layer("Toast");
    const Ui plate = holder.Panel({.anchor = Anchor::Bottom, .at = {0, 24}, .size = {900, 132}});
    // The toast may lie over buttons, so it lets touches through to them.
    plate->Add<UiGroup>().blocksTouches = false;
    // The bar has a layer of its own, so it can be hidden while the message stays.
    const Ui loading = plate.Layer("Loading");

    AdsToast& toast = holder->Add<AdsToast>();
    toast.message = plate.Label({.fontSize = 40, .at = {0, 4}, .size = {800, 60}});
    toast.loadingObject = loading.Object();
    toast.loadingSlider = AddProgressSlider(loading, {.anchor = Anchor::Bottom, .at = {0, 18}, .size = {780, 20}});
}

AdmobMRecInter& AddBannerInterstitial(Ui overlay) {
    const Ui holder = overlay.Layer("BannerInterstitial");
    const Ui screen = holder.Layer("Screen");
    screen.Dimmer(0.85f);
    const Ui panel = screen.Panel({.title = "AD BREAK", .size = {760, 780}});
    panel.Plate({.look = PlateLook::Well, .size = {624, 524}});

    // The component sits on the holder and not on the screen, which is switched off at the end. It
    // therefore stays active while nothing shows, and can bring the screen back through its
    // content field.
    AdmobMRecInter& ad = holder->Add<AdmobMRecInter>();
    ad.adType = AdType::MRecInter;
    ad.adPosition = BannerPos::Center;
    ad.content = screen->Add<UiGroup>();
    ad.timeEnableCloseStatus = panel.Label({.anchor = Anchor::Bottom, .at = {0, 36}, .size = {640, 64}});
    ad.closeButton = panel
                         .Button({.name = "CloseAd",
                                  .icon = Icon::Close,
                                  .color = Palette::kRed,
                                  .anchor = Anchor::TopRight,
                                  .at = {44, 44}})
                         .button;
    screen->SetActive(false);
    return ad;
}

void FillDeveloperPanel(Ui panel) {
    // Two columns of 580 and a gap of 16 take 1176 of the panel's 1280, so a wider row would need
    // a wider panel.
    const Ui grid = panel.Row({.spacing = 16, .wrapAfter = 2, .at = {0, 50}});
    for (const auto& [name, text] : kSwitches) {
        const Ui row = grid.Group({.size = {580, 110}});
        row.Toggle({.name = std::string(name), .anchor = Anchor::Left}).Object().Add<AdsManagerUI>(name);
        row.Label({.text = text, .fontSize = 36, .align = Align::Start, .anchor = Anchor::Right, .size = {450, 60}});
    }
    const Ui tests = panel.Row({.anchor = Anchor::Bottom, .at = {0, 44}});
    for (const auto& [name, text] : {std::pair{AdsManager::TestInterstitialName, "INTERSTITIAL"},
                                     std::pair{AdsManager::TestVideoRewardName, "REWARDED"}}) {
        tests.Button({.name = std::string(name), .text = text, .color = Palette::kWatchAd, .size = {480, 124}})
            .button.Object()
            .Add<AdsManagerUI>(name);
    }
}

/// Fades in and out where it stands. It opens over the home settings, so the rectangle ad beside them makes way.
UIAnim& AnimateDeveloperPanel(SceneObject& panel) {
    UIAnim& motion = panel.Add<UIAnim>();
    motion.animationIn = AnimType::FadeIn;
    motion.positionStart = MovePosition::ParentPosition;
    motion.animationOut = AnimType::FadeOut;
    motion.positionOut = MovePosition::ParentPosition;
    panel.Add<AdsManagerMRecHelper>();
    return motion;
}

// Takes a panel that is still fading in as shown, so a second press in the middle of the fade
// hides it again. In any other state, fading out included, a press shows it.
void ShowOrHide(const Ref<UIAnim>& motion) {
    // The button keeps only a Ref to the panel's animation, so it is tested on each press.
    if (!motion) return;
    const bool isOut = motion->status() == UIAnimStatus::IsShowing || motion->status() == UIAnimStatus::IsShow;
    isOut ? motion->SetHide() : motion->SetShow();
}

void AddDeveloperPanel(Ui area) {
    const Ui tools = area.Layer("DeveloperTools");
    const Ui panel = tools.Panel({.name = "AdsDeveloperPanel", .title = "AD TESTS", .size = {1280, 720}});
    FillDeveloperPanel(panel);
    panel->SetActive(false);
    // The button is the panel's sibling and not its child, so it stays on screen to open the panel
    // while that is switched off.
    tools.Button({.name = "AdTests",
                  .icon = Icon::Bug,
                  .color = Palette::kGrey,
                  .anchor = Anchor::Right,
                  .at = {-16, -270},
                  .onClick = [motion = Ref(AnimateDeveloperPanel(panel.Object()))] { ShowOrHide(motion); }});

    // The present state is applied once here, and the listener follows later changes. The listener
    // sits on the area, because on the tools it would be switched off along with them.
    tools->SetActive(DebugMode::IsOn());
    DebugModeListenner& listener = area->Add<DebugModeListenner>();
    listener.debugIsOn = Bind(tools.Object(), &SceneObject::SetActive, true);
    listener.debugIsOff = Bind(tools.Object(), &SceneObject::SetActive, false);
}

// Puts the helpers on the manager's own object, and the rectangle and app-open ads on children of
// it. The manager finds them through its fields, so a new helper has to be assigned here as well
// as added.
void BuildAdsManager(SceneObject& root) {
    AdsManager& manager = root.Add<AdsManager>();
    manager.isDebug = DebugMode::IsOn();
    manager.iron = root.Add<IronHelper>();
    manager.max = root.Add<MaxHelper>();
    manager.admob = root.Add<AdmobHelper>();
    manager.admob->mRec = root.AddChild("MRec").Add<AdmobMRec>();
    manager.admob->appOpen = root.AddChild("AppOpen").Add<AdmobAppOpen>();

    const Ui overlay = Canvas::Create("UIManager", kOverlaySortOrder, &root).Object();
    AddBannerPlaceholder(overlay);
    // The tools and the toast are children of the layer that carries AdsBannerArea, so they share
    // its bounds. The placeholder and the banner interstitial stay outside it, directly on the
    // overlay.
    const Ui aboveBanner = overlay.Layer("BannerArea");
    aboveBanner->Add<AdsBannerArea>();
    AddDeveloperPanel(aboveBanner);
    AddToast(aboveBanner);
    manager.admob->mRecInter = AddBannerInterstitial(overlay);
}

}  // namespace

void RegisterAds() {
    const std::string file = std::string(AdsSettings::fileName) + AdsSettings::fileExtension;
    // Without the file nothing is registered here, and the game goes on. A file with a bad value
    // throws instead, which main logs before it exits with 1.
    if (const auto text = Files::Read(Engine::AssetPath(file))) AdsSettings::Register(ParseAdsSettings(*text));
    Assets::Register(AdsManager::kResourceName, BuildAdsManager);
}
