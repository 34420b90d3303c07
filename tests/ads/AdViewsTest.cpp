/*
 * Checks where the banner, the rectangle and the toast appear, and what makes them give way.
 * PlaceOf reads an object's bounds in canvas units, with the origin at the centre of a 1920 by
 * 1080 canvas and y pointing up. The view settings are chosen between Install and StartNetworks;
 * AdsManager calls then show, hide or move the views, and the bounds are read again.
 */
#include "Base/UIAnimManager.h"
#include "ads/AdmobMRec.h"
#include "ads/AdsBase.h"
#include "ads/AdsManagerMRecHelper.h"
#include "ads/AdsTest.h"
#include "ads/AdsToast.h"
#include "foundation/DebugMode.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiQuery.h"

namespace {

using namespace Base::Ads;

class AdViews : public AdsTest {
protected:
    /// Where the object lies on the canvas, to the nearest unit; empty while it is not seen.
    static Rect PlaceOf(std::string_view name) {
        const Ref<SceneObject> object = Scenes::FindByName(name);
        // A name that finds nothing gives the same value as kUnseen, so an unseen check means more
        // beside one that has seen the same name.
        if (!object) return {};
        const Rect place = object->Get<UiRect>()->CanvasBounds();
        return {std::round(place.x), std::round(place.y), std::round(place.width), std::round(place.height)};
    }
};

constexpr Rect kUnseen{};
// Centred, so x is -640 / 2, and resting on the lower edge at -540. At the top the same height
// starts at 540 - 100 = 440.
constexpr Rect kAtTheBottom{-320, -540, 640, 100};
constexpr Rect kAtTheTop{-320, 440, 640, 100};

TEST_F(AdViews, TheBannerComesGoesAndMovesOnEitherNetwork) {
    for (const AdMediation network : {AdMediation::IRON, AdMediation::ADMOB}) {
        SCOPED_TRACE(ToString(network));
        Install();
        Settings().useBanner = network;
        // The wish to hide is expressed before the networks start and must outlast the banner's
        // loading; a banner that stays hidden records no impression either.
        AdsManager::HideBanner();
        StartNetworks();
        EXPECT_EQ(PlaceOf("SampleBanner"), kUnseen);
        EXPECT_EQ(Sent("ad_impression"), 0);

        AdsManager::ShowBanner();
        EXPECT_EQ(PlaceOf("SampleBanner"), kAtTheBottom);
        IAdsBase& adapter = *AdsManager::instance()->AdapterOf(network);
        adapter.BannerPosition(BannerPos::TopCenter);
        Advance(3);
        EXPECT_EQ(PlaceOf("SampleBanner"), kAtTheTop);
        EXPECT_EQ(AdsManager::State().LastAdEvent, AdEvent::LoadAvaiable);
        EXPECT_NE(AdsManager::State().LastAdType, AdType::Banner) << "pacing takes no notice of banners";
    }
}

TEST_F(AdViews, OnAScreenWithACutOutAdmobsBannerStillLiesOnTheBottomEdge) {
    Install();
    Settings().useBanner = AdMediation::ADMOB;
    Screen::SetSafeInsets(0, 40, 0, 0);
    StartNetworks();
    EXPECT_NEAR(PlaceOf("SampleBanner").y, kAtTheBottom.y, 2);
    EXPECT_EQ(PlaceOf("SampleBanner").x, kAtTheBottom.x);
}

TEST_F(AdViews, TheRectangleTakesTheBannersTurnAndMakesWayForAPanel) {
    Boot();
    AdsManager::ShowMRec(BannerPos::LeftCenter, {24, 0}, true);
    Advance(kMoment);
    // Offsets come out doubled in canvas units: 24 puts the left edge at -960 + 48 = -912. On the
    // right, -10 and 20 put the far edge at 960 - 20 = 940 and the bottom at -250 + 40 = -210.
    EXPECT_EQ(PlaceOf("SampleRectangle"), (Rect{-912, -250, 600, 500}));
    EXPECT_EQ(PlaceOf("SampleBanner"), kUnseen);
    AdsManager::HideMRec(true);
    EXPECT_EQ(PlaceOf("SampleRectangle"), kUnseen);
    EXPECT_EQ(PlaceOf("SampleBanner"), kAtTheBottom);

    AdsManager::ShowMRec(BannerPos::RightCenter, {-10, 20}, true);
    EXPECT_EQ(PlaceOf("SampleRectangle"), (Rect{340, -210, 600, 500}));
    SceneObject& panel = UiRect::Create(Canvas::Create("Canvas").Object(), "Panel").Object();
    UIAnim& animation = panel.Add<UIAnim>();
    panel.Add<AdsManagerMRecHelper>();
    // No frame passes before the checks, so the helper has to act on the status change itself.
    // Unlike HideMRec(true), it does not bring the banner back.
    animation.SetStatus(UIAnimStatus::IsShowing);
    EXPECT_EQ(PlaceOf("SampleRectangle"), kUnseen);
    EXPECT_EQ(PlaceOf("SampleBanner"), kUnseen);
}

TEST_F(AdViews, APanelThatIsSwitchedOffWhileHiddenMakesWayAsSoonAsItStartsToShow) {
    Boot();
    SceneObject& root = Canvas::Create("Canvas").Object().Add<UIAnimManager>().Object();
    SceneObject& panel = UiRect::Create(root, "Panel", RectDef::At(Anchor::Centre, {0, 0}, {400, 200})).Object();
    UIAnim& animation = panel.Add<UIAnim>();
    panel.Add<AdsManagerMRecHelper>();
    Frames();
    // The panel has to be inactive here, or the test would only repeat the one before.
    ASSERT_FALSE(panel.IsActive());
    AdsManager::ShowMRec(BannerPos::LeftCenter, {24, 0}, true);
    Advance(kMoment);
    ASSERT_NE(PlaceOf("SampleRectangle"), kUnseen);

    animation.SetShow();
    EXPECT_EQ(animation.status(), UIAnimStatus::IsShowing);
    EXPECT_EQ(PlaceOf("SampleRectangle"), kUnseen);
    EXPECT_EQ(PlaceOf("SampleBanner"), kUnseen);
}

TEST_F(AdViews, TheRectanglesTestUnitLastsOnlyAsLongAsTheTestSwitch) {
    Install();
    Settings().ADMOB_Android.mrecUnitId = "settings-rectangle";
    for (const std::string given : {"", "start-rectangle"}) {
        SCOPED_TRACE(given);
        AdmobMRec& rectangle = SceneObject::Create("Rectangle").Add<AdmobMRec>();
        // An empty argument falls back on the unit id from the settings. The test switch is
        // flipped after this call, so the id is worked out on reading and the own one is kept.
        rectangle.InitAd(given);
        const std::string own = given.empty() ? "settings-rectangle" : given;
        Settings().useAdmobTestAdUnitId = true;
        EXPECT_EQ(rectangle.rectangleAdUnitId(), "test-banner");
        Settings().useAdmobTestAdUnitId = false;
        EXPECT_EQ(rectangle.rectangleAdUnitId(), own);
    }
}

TEST_F(AdViews, TheMaxShellRefusesItsRectangleAndShowsNoBanner) {
    Install();
    Settings().adsNetWork = {AdMediation::MAX};
    Settings().useBanner = Settings().useMRec = AdMediation::MAX;
    Settings().MAX_Android = {.bannerUnitId = "banner", .mrecUnitId = "rectangle"};
    StartNetworks();
    std::vector<AdEvent> heard;
    // Added after the start, so the list holds just what follows; the ad type is ignored, and
    // events of other ads would land in it too.
    AdsManager::State().OnStateChanged.Add(
        [&](AdType, AdEvent event, const auto&, const auto&) { heard.push_back(event); });
    AdsManager::ShowMRec(BannerPos::Center, {0, 0}, true);
    AdsManager::HideMRec(true);
    Advance(kMoment);
    EXPECT_THAT(heard, testing::ElementsAre(AdEvent::LoadRequest, AdEvent::ShowRequest, AdEvent::ShowNotAvailable));
    EXPECT_EQ(log.Count("LoadBanner: BottomCenter"), 1);
    EXPECT_FALSE(Shows("Sample ad"));
}

TEST_F(AdViews, ANewToastOutlivesTheLastOnesFadeOutAndStartsItsBarAnew) {
    Install();
    const UiSlider& bar = *Scenes::Find<AdsToast>()->loadingSlider;
    AdsToast::ShowLoading("First", 1);
    Advance(0.9);
    ASSERT_GT(bar.Value(), 0.9f);
    AdsToast::HideLoading();
    // Shown with no time between, so the first toast's fade-out is still to come. After 0.5 of 5
    // seconds the bar should be near 0.1, where one left running on would be above 0.9.
    AdsToast::ShowLoading("Second", 5);
    Advance(0.5);
    EXPECT_TRUE(Shows("Second"));
    EXPECT_LT(bar.Value(), 0.2f);
}

TEST_F(AdViews, RemovingAdsTakesTheBannerAwayAndGivesItsRoomBack) {
    Boot();
    // The banner's room is 158 units: the area starts at -382 and is 922 high, and gets the full
    // 1080 back once ads are removed.
    EXPECT_EQ(PlaceOf("BannerArea"), (Rect{-960, -540 + 158, 1920, 1080 - 158}));

    User().SetIsRemovedAds(true);
    Advance(kMoment);
    AdsManager::ShowBanner();
    AdsManager::ShowMRec(BannerPos::Center, {0, 0}, false);
    Advance(kMoment);
    EXPECT_FALSE(Shows("Sample ad"));
    EXPECT_EQ(PlaceOf("BannerPlaceholder"), kUnseen);
    EXPECT_EQ(PlaceOf("BannerArea"), (Rect{-960, -540, 1920, 1080}));
}

TEST_F(AdViews, TheDeveloperPanelIsThereInDebugModeOnlyAndDrivesTheSwitches) {
    Boot();
    EXPECT_FALSE(UiQuery::FindControl("AdTests"));
    // Switched on beforehand, so that the tap below has to turn it off.
    Config().adUseBackup = true;
    DebugMode::SetIsOn(true);
    Frames();
    Tap("AdTests");
    Tap("AdUseBackup");
    Tap("TestForceBackup");
    EXPECT_FALSE(Config().adUseBackup);
    EXPECT_TRUE(AdsManager::State().TestForceBackup);

    Tap("TestInterstitial");
    Watch();
    EXPECT_EQ(log.Count("Test Interstitial: ShowSuccess"), 1);
}

}  // namespace
