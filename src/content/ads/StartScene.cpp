/*
 * Builds the start scene: the lasting services, the ads that belong to the start, and a canvas
 * with a splash screen and an age gate. AdsSplash is created first, and the Add functions then
 * fill its fields with the widgets they make, so it can run the scene without knowing the layout.
 * Both screens are built at once, with the gate switched off, so the splash is what the player
 * sees first.
 */
#include "ads/AdmobInterstitial.h"
#include "ads/AdmobMRec.h"
#include "ads/AdsManager.h"
#include "ads/AdsSplash.h"
#include "ads/AdvertyHelper.h"
#include "content/Foundation.h"
#include "content/ads/AdsContent.h"
#include "content/ads/ProgressSlider.h"
#include "content/screens/Flourishes.h"
#include "platform/services/SampleAds.h"

using namespace Base::Ads;

namespace {

// The gate's panel and its rectangle lie side by side about the middle of the screen.
const Vec2 kPanelAt{-350, 30};
// The panel is 1020 wide and the ad's frame 660, so they span -860 to 160 and 190 to 850, with a
// gap of 30. Change a width, and these centres have to move too.
const Vec2 kRectangleAt{520, 30};

void AddSplashScreen(Ui screen, AdsSplash& splash) {
    // The rays and the logo share the point {0, 140}, so move them together.
    screen.SunBurst({.color = Palette::kCyan.WithAlpha(0.35f), .at = {0, 140}, .size = 1300});
    AddLogo(screen, Anchor::Centre, {0, 140}, 1.15f);
    splash.processLoading = AddProgressSlider(screen, {.anchor = Anchor::Bottom, .at = {0, 170}, .size = {1000, 48}});
}

// Gives the splash the labels as well as the buttons, so that the years on them can change. The
// arrow keys work the two buttons, and Enter the confirm button.
void AddYearPicker(Ui panel, AdsSplash& splash) {
    const ButtonParts earlier = panel.Button(
        {.name = "YearEarlier", .text = "0000", .at = {-320, 70}, .size = {250, 130}, .keys = {Key::Left}});
    const ButtonParts later =
        panel.Button({.name = "YearLater", .text = "0000", .at = {320, 70}, .size = {250, 130}, .keys = {Key::Right}});
    splash.yearPrevButton = earlier.button;
    splash.yearPrevButtonContent = earlier.label;
    splash.yearNextButton = later.button;
    splash.yearNextButtonContent = later.label;
    splash.yearSelectContent = panel.Plate({.look = PlateLook::Well, .at = {0, 70}, .size = {340, 170}})
                                   .Label({.look = TextLook::Hero, .fontSize = 104, .size = {300, 130}});

    // The button comes late in the countdown, and then covers this note.
    const Ui slot = panel.Plate({.look = PlateLook::Well, .at = {0, -120}, .size = {480, 110}});
    slot.Label(
        {.text = "Pick a year, then wait\nfor the confirm button", .look = TextLook::Caption, .size = {440, 90}});
    // At 500 by 136 the button is larger than its 480 by 110 well, so it hides the well and the
    // note completely.
    splash.yearConfirmButton = slot.Button({.name = "YearConfirm",
                                            .text = "CONFIRM",
                                            .icon = Icon::Check,
                                            .color = Palette::kMain,
                                            .size = {500, 136},
                                            .keys = {Key::Enter}})
                                   .button;
}

void AddConsentNotice(Ui panel, AdsSplash& splash) {
    // The negative offset from the bottom edge hangs this row beneath the panel, clear of the year
    // picker.
    const Ui notice = panel.Row({.name = "ConsentNotice", .anchor = Anchor::Bottom, .at = {0, -140}});
    splash.consentNotice = notice.Object();
    splash.igreeToogle = notice.Toggle({.name = "Agree"});
    notice.Label({.text = "I agree to the", .size = {320, 64}});
    splash.privacyPolicyButton =
        notice.Button({.name = "PrivacyPolicy", .text = "PRIVACY POLICY", .size = {480, 110}}).button;
}

void AddAgeGate(Ui screen, AdsSplash& splash) {
    const Ui panel = screen.Panel({.title = "WELCOME, RIDER!", .at = kPanelAt, .size = {1020, 620}});
    // The body is 500 high and centred 50 below the panel's centre. It reaches from 200 above that
    // centre to 300 below, which leaves the top 110 of the panel's 620 for the title.
    const Ui body = panel.Group({.at = {0, -50}, .size = {1020, 500}});
    body.Label({.text = "In which year were you born?", .fontSize = 54, .at = {0, 225}, .size = {900, 70}});
    AddYearPicker(body, splash);
    AddConsentNotice(panel, splash);
    // The frame belongs to the screen, so it comes and goes with the gate. It stands where
    // AddStartAds puts the rectangle ad.
    screen.Panel({.name = "AdFrame", .at = kRectangleAt, .size = {660, 620}});
}

void AddStartAds(SceneObject& root, AdsSplash& splash) {
    splash.interstitialAd = root.AddChild("StartInterstitial").Add<AdmobInterstitial>();
    splash.interstitialAd->adType = AdType::InterOpen;
    splash.bannerRectangleAd = root.AddChild("StartRectangle").Add<AdmobMRec>();
    splash.bannerRectangleAd->adType = AdType::MRecOpen;
    splash.bannerRectangleAd->adPosition = BannerPos::Center;
    // The ad is placed in whole dp and the frame in canvas units. Both come from kRectangleAt, so
    // the ad stays on its frame when that moves; at 2 units per dp, 520 would become 260.
    splash.bannerRectangleAd->adPositionOffset = Vec2i(kRectangleAt / SampleAds::kUnitsPerDp);
}

void BuildStartScene() {
    // The services come first, because building the ads manager asks DebugMode whether it is on.
    AddStartServices();
    AdsManager::CheckInstance();
    SceneObject::Create("AdvertyHelper").Add<AdvertyHelper>();

    SceneObject& root = SceneObject::Create("AdsSplash");
    AdsSplash& splash = root.Add<AdsSplash>();
    // The confirm button shows only in the countdown's last five seconds: this brings it about five after a pick.
    splash.autoCloseTime = 16;
    AddStartAds(root, splash);

    const Ui canvas = Canvas::Create("StartCanvas").Object();
    canvas.Backdrop();
    splash.splashScreen = canvas.Layer("Splash").Object();
    splash.actionScreen = canvas.Layer("AgeGate").Object();
    AddSplashScreen(*splash.splashScreen, splash);
    AddAgeGate(*splash.actionScreen, splash);
    splash.actionScreen->SetActive(false);
    // The status text is a child of the canvas and not of either screen, so it stays when one
    // gives way to the other.
    splash.textStatus =
        canvas.Label({.name = "Status", .fontSize = 42, .anchor = Anchor::Bottom, .at = {0, 60}, .size = {1500, 60}});
}

}  // namespace

void RegisterStartScene() {
    Scenes::Register(kStartScene, BuildStartScene);
}
