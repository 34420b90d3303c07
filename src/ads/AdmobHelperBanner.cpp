/*
 * Runs the inline banner and works out where it stands. A load replaces the view, and on arrival
 * the hub's request flag decides whether it is shown or hidden; a failed load may be tried again
 * with the next unit id. Custom positions are computed afresh from the screen, the safe area and
 * the view's present size, in dp from the top left corner. The wanted position lives in the
 * manager's settings, which loading and placing both read.
 */
#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"

namespace Base::Ads {
namespace {

constexpr int kUsualSafeWidth = 832;  // dp

// Compares heights only, so a cut-out that just narrows the safe area doesn't count.
bool HasCutOut() {
    return Screen::SafeArea().height != static_cast<float>(Screen::Size().y);
}

bool IsAtTop() {
    return AdsManager::SettingsAds().bannerPosition == BannerPos::TopCenter;
}

/// How far a view's top left corner can go, in dp.
struct Room {
    int xMax, yMax;
    int yMaxFull;  ///< past the safe area, to the screen's edge
};

// Scales the safe area to dp from its width, then takes off the view's size. In landscape, take a
// safe area of 2000x1000 px, a screen 1080 px high, a safe width of 800 dp and a view of 320x50
// dp. The height is 800 / 2 = 400 dp, so xMax is 480 and yMax 350. The 80 hidden pixels make 0.4 *
// 80 = 32 dp, so yMaxFull is 382.
Room RoomFor(const InlineAd& view) {
    const DirectAdService& service = DirectAdService::Get();
    const Vec2 banner = view.SizeInPixels() / service.DeviceScale();
    const Vec2i full = Screen::Size();
    const Rect safe = Screen::SafeArea();
    const float safeRatio = safe.width / safe.height;
    const bool isWide = safe.width > safe.height;

    const auto width = static_cast<float>(service.DeviceSafeWidth() ? service.DeviceSafeWidth() : kUsualSafeWidth);
    const float height = isWide ? width / safeRatio : width * safeRatio;
    const float hidden = static_cast<float>(full.y) - safe.height;
    const float navigation = isWide ? height / safe.height * hidden : hidden / (height / safe.height);
    const int yMax = static_cast<int>(height - banner.y);
    const Room room{static_cast<int>(width - banner.x), yMax, static_cast<int>(navigation + static_cast<float>(yMax))};

    Log::Info(
        "fullArea: {}x{} screenRatio fullArea: {} safeArea: {}x{} screenRatio safeArea: {} adScreen: {}x{} "
        "screenRatio adScreen: {} adNavigationHeight: {} adBannerSize: {}x{} adBanner xMax: {} yMax: {} yMaxFull: {}",
        full.x, full.y, full.x / full.y, safe.width, safe.height, safeRatio, width, height, width / height, navigation,
        banner.x, banner.y, room.xMax, room.yMax, room.yMaxFull);
    return room;
}

// The offset counts y upwards but the corner counts it downwards, hence the minus. With xMax 480
// and yMax 350, BottomCenter and an offset of (10, 20) give (250, 330). Positions not listed, None
// among them, ignore the offset and go down to yMaxFull.
Vec2i CornerIn(const Room& room, BannerPos position, Vec2i offset) {
    const Vec2i shift{offset.x, -offset.y};
    switch (position) {
        case BannerPos::Center: return Vec2i(room.xMax / 2, room.yMax / 2) + shift;
        case BannerPos::TopCenter: return Vec2i(room.xMax / 2, 0) + shift;
        case BannerPos::BottomCenter: return Vec2i(room.xMax / 2, room.yMax) + shift;
        case BannerPos::LeftCenter: return Vec2i(0, room.yMax / 2) + shift;
        case BannerPos::RightCenter: return Vec2i(room.xMax, room.yMax / 2) + shift;
        default: return {room.xMax / 2, room.yMaxFull};
    }
}

}  // namespace

void AdmobHelper::SetAdCustomPosition(InlineAd* ad, BannerPos adPosition, Vec2i adPositionOffset) {
    if (!ad) throw std::invalid_argument("Ad NULL");
    ad->SetPosition(CornerIn(RoomFor(*ad), adPosition, adPositionOffset));
}

void AdmobHelper::BannerInit() {
    if (AdsManager::IsNotShowAds()) return;
    ReadUnitIds(AdType::Banner);
    if (!bannerView && stock_[AdType::Banner].unitIds.Count() > 0) BannerLoad();
}

// The old view goes first, so a call that stops at the check below leaves no banner at all.
void AdmobHelper::BannerLoad() {
    BannerDestroy();
    if (AdsManager::IsNotShowAds() || !PickUnitId(AdType::Banner)) return;

    const bool isSmall = AdsManager::SettingsAds().fixBannerSmallSize;
    bannerView = DirectAdService::Get().CreateInlineAd(isSmall ? InlineAdSize::Standard : InlineAdSize::FullWidth,
                                                       IsAtTop() ? AdAnchor::Top : AdAnchor::Bottom);
    if (!isSmall) PlaceBanner();

    SetStatusBanner(AdEvent::LoadRequest);
    AdQuery request{std::string(Trim(stock_[AdType::Banner].unitId))};
    if (useCollapsible) request.extras["collapsible"] = "bottom";
    InlineAd::Events events{
        .loaded = OnGameThread(*this, [this] { OnBannerAdLoaded(); }),
        .opened = OnGameThread(*this, [this] { OnBannerAdShowSuccess(); }),
        .loadFailed = OnGameThread(*this, [this](const AdProblem& error) { OnBannerAdLoadFailed(error); }),
    };
    bannerView->Load(request, std::move(events));
}

// The flag is read on arrival, so a change made during the load still counts.
void AdmobHelper::OnBannerAdLoaded() {
    const bool isWanted = AdsManager::State().IsShowBannerRequest;
    SetStatusBanner(AdEvent::LoadAvaiable);
    isWanted ? BannerShow() : BannerHide();
    LogBanner(fmt::format("OnBannerAdLoaded: IsShowBannerRequest: {}", Word(isWanted)));
}

// The unit changes only when ScheduleReload returns true. The log line comes first because it
// names the index that failed.
void AdmobHelper::OnBannerAdLoadFailed(const AdProblem& error) {
    LogLoadError(AdType::Banner, "OnBannerAdLoadFailed", error);
    SetStatusBanner(LoadFailure());
    if (ScheduleReload(banner, [this] { BannerLoad(); })) stock_[AdType::Banner].unitIds.MoveOn();
}

void AdmobHelper::OnBannerAdShowSuccess() {
    SetStatusBanner(AdEvent::ShowSuccess);
}

void AdmobHelper::BannerShow() {
    LogBanner("BannerShow");
    if (!bannerView) return;
    bannerView->Show();
    PlaceBanner();
}

void AdmobHelper::BannerHide() {
    LogBanner("BannerHide");
    if (bannerView) bannerView->Hide();
}

void AdmobHelper::BannerDestroy() {
    bannerView.reset();
}

// The setting is written even without a view, so the next banner starts from it.
void AdmobHelper::BannerPosition(BannerPos pos) {
    AdsManager::SettingsAds().bannerPosition = pos;
    if (bannerView) PlaceBanner();
}

// Needs a view, which the callers make sure of. TopCenter goes to the top and every other setting
// to the bottom: at the screen's true edge with a cut-out, else at the service's own anchor.
void AdmobHelper::PlaceBanner() {
    if (IsAtTop()) {
        bannerView->SetAnchor(AdAnchor::Top);
    } else if (HasCutOut()) {
        SetAdCustomPosition(bannerView.get(), BannerPos::None, Vec2i(0));
    } else {
        bannerView->SetAnchor(AdAnchor::Bottom);
    }
}

void AdmobHelper::LogBanner(std::string_view operation) {
    AdsManager::Log(fmt::format("{}{} {} bannerPosition: {}", TAG(), operation, stock_[AdType::Banner].unitId,
                                ToString(AdsManager::SettingsAds().bannerPosition)));
}

}  // namespace Base::Ads
