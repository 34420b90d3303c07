/*
 * Takes the player from a won level to the payout in two phases, each driven by a routine and the
 * shared timeAutoClose. StartPhase unlocks what follows, shows stars and times, counts down and
 * then starts EndPhase, which waits for the cash labels, pays and counts down to the home scene.
 * The stars must be worked out before the payout, since stars_ sets the bonus. GUIManager holds
 * links to this screen's objects while it is enabled, and OnDisable clears them.
 */
#include "economy/FinishGUI.h"

#include "economy/CurrencyManager.h"
#include "economy/PopupElements.h"
#include "economy/Progress.h"
#include "foundation/GameDatas.h"
#include "foundation/ZorvHelper.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/Registrars.h"
#include "framework/SoundManager.h"
#include "gameplay/LevelManager.h"
#include "platform/time/Time.h"
#include "platform/tween/Animator.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kPhaseSeconds = 5;
constexpr float kNextButtonSeconds = 3;
constexpr int kCoinsAFlip = 5;
constexpr int kStarBonus[] = {0, 10, 50, 100};
constexpr int kFreeRevives = 2;

// The setting is text, and just the exact word "false" means that the first finish is still to
// come.
bool IsFirstFinish() {
    return GameDatas::x3FinishFirstTime() == "false";
}

int LevelPassCash(int levelNumber) {
    // The fraction is dropped: level 3 gives 7.5 + 200 = 207.5, paid as 207.
    return static_cast<int>(static_cast<float>(levelNumber) * 2.5f + 200);
}

Ref<UiText> LabelUnderFirstChild(const SmallPopup& popup, int index) {
    return ElementOf(popup, index)->Child(0).GetInChildren<UiText>();
}

void OpenThemeAfter(LEVELTHEME finished) {
    LevelManager::Instance().recentlyUnlockNewTheme = true;
    // Desert has no theme after it, so adding one to its value would give no valid theme.
    if (finished == LEVELTHEME::Desert) return;

    const auto next = static_cast<LEVELTHEME>(static_cast<int>(finished) + 1);
    GameDatas::SetLastUsedTheme(ToString(next));
    // The highest theme only moves up. A stored name that can't be parsed counts as GasStation.
    if (next > Parse<LEVELTHEME>(GameDatas::HigestTheme()).value_or(LEVELTHEME::GasStation)) {
        GameDatas::SetHigestTheme(ToString(next));
    }
    // Winning the last level again comes through here too. A next theme that already has progress
    // must not be set back to level 1.
    if (Progress::HighestLevel(next) != 0) return;
    Progress::SetHighestLevel(next, 1);
    Progress::SetNew(true, next);
    Progress::SetNew(true, next, 1);
}

/// Only a win of a theme's highest unlocked level opens anything.
void UnlockWhatFollows() {
    GUIManager& gui = GUIManager::Instance();
    // This is a reference, so the increment below also updates GUIManager. The picked level counts
    // from 0 and highest from 1: with highest at 7, winning pick 6 opens level 8, while winning
    // pick 2 opens nothing.
    int& highest = gui.currentHightestMapOfTheme;
    if (gui.currentPickLevelOfTheme + 1 != highest || highest > gui.LevelLength) return;
    if (highest == gui.LevelLength) return OpenThemeAfter(gui.currentTheme);

    ++highest;
    Progress::SetNew(true, gui.currentTheme, highest);
    Progress::SetHighestLevel(gui.currentTheme, highest);
}

void AskForWinInterstitial() {
    GameManager& game = GameManager::Instance();
    // An ad that has just been shown excuses one win from the interstitial, and the exchange uses
    // up that excuse. With the setting off, the flag is left as it was.
    if (GameDatas::ShowInterAtFinish() != "true" || std::exchange(game.hasJustShowAds, false)) return;
    game.DelayFucn(1.5f, [] {
        GUIManager::Instance().RequestInterstitial("ad_interstitial_win");
        SoundManager::Instance().PlaySound(SoundName::PopUI, AudioSetting::Default, 1);
    });
}

}  // namespace

void FinishGUI::OnStart() {
    startCour = Start(StartPhase());
}

void FinishGUI::OnDisable() {
    star1 = star2 = star3 = nullptr;
    levelTimeText = levelBestTimeText = x3Text = nullptr;
    totalCashText = levelPassedCashText = flipBonusCashText = cashCollectCashText = starBonusCashText = nullptr;

    GUIManager& gui = GUIManager::Instance();
    gui.startFinishPanel = gui.endFinishPanel = nullptr;
    gui.x3ButtonTarget = nullptr;
    gui.tocalCash = nullptr;
    gui.finishGUI = nullptr;
}

Routine FinishGUI::StartPhase() {
    GUIManager& gui = GUIManager::Instance();
    SoundManager::Instance().PlayBGM(0.5f);
    gui.SpawnConffetiEffect();
    gui.finishGUI = this;
    gui.startFinishPanel = startPopup;
    gui.endFinishPanel = endPopup;
    startPopup->ShowPopup();
    ZorvHelper::LogFB("Level_all_win", "level", gui.CurrentThemeLevel());
    UnlockWhatFollows();

    // The range relies on the enum order, in which the three stars and the two times are
    // neighbours. Their images and labels can be fetched only once the elements are present.
    for (int index = kStar1; index <= kBestTime; ++index) co_await UntilPresent(startPopup, index);
    star1 = ElementOf(*startPopup, kStar1)->Get<UiImage>();
    star2 = ElementOf(*startPopup, kStar2)->Get<UiImage>();
    star3 = ElementOf(*startPopup, kStar3)->Get<UiImage>();
    levelTimeText = LabelUnderFirstChild(*startPopup, kRaceTime);
    levelBestTimeText = LabelUnderFirstChild(*startPopup, kBestTime);
    UpdateTimeAndBestTime();

    co_await CountDown();
    if (!gui.allowPressButton()) co_return;
    StartEndPhase();
    startPopup->ClosePopup({kBackground});
    co_await Seconds(kStarsClose);
    ShowPayout();
    ShowNextButton();
}

void FinishGUI::ShowPayout() {
    endPopup->ShowPopup({kNextButton, IsFirstFinish() ? kPaidX3Button : kFreeX3Button});
}

void FinishGUI::StartEndPhase() {
    // The flag is never reset, so EndPhase, and with it the payout, starts once even if the phase
    // is hurried on and the countdown also gets here.
    if (!std::exchange(endPhaseBegun_, true)) endCour = Start(EndPhase());
}

Routine FinishGUI::EndPhase() {
    co_await UntilPresent(endPopup, kCashBreakdown);
    const Ref<LevelInfoRef> labels = ElementOf(*endPopup, kCashBreakdown)->Get<LevelInfoRef>();
    totalCashText = labels->totalCashText;
    levelPassedCashText = labels->levelPassedCashText;
    flipBonusCashText = labels->flipBonusCashText;
    cashCollectCashText = labels->cashCollectCashText;
    starBonusCashText = labels->starBonusCashText;
    GUIManager::Instance().tocalCash = totalCashText;

    // This names the button that is shown, whereas ShowPayout names the one to leave out. The
    // first finish therefore has the free button in both places.
    const int x3Button = IsFirstFinish() ? kFreeX3Button : kPaidX3Button;
    co_await UntilPresent(endPopup, x3Button);
    x3Text = LabelUnderFirstChild(*endPopup, x3Button);
    GUIManager::Instance().x3ButtonTarget = ElementOf(*endPopup, x3Button);
    // The cash is credited here, before the waits below, so the player has it however the screen
    // is left afterwards. The labels set above must exist by now.
    UpdateTextLevelInfo();

    co_await Seconds(2);
    // The first countdown has used the timer up, so it is filled again. Home loads about 2 + 1 + 5
    // = 8 seconds after the payout.
    timeAutoClose = kPhaseSeconds;
    co_await Seconds(1);
    co_await CountDown();
    if (GUIManager::Instance().allowPressButton()) GameManager::Instance().LoadHomeFromFinishCountdown();
}

Routine FinishGUI::CountDown() {
    // Other code can cut the phase short by setting the public timer to zero.
    while (timeAutoClose > 0) {
        timeAutoClose -= Time::SmoothDelta();
        co_await NextFrame();
    }
}

void FinishGUI::ShowNextButton() {
    if (!nextButtonCour.IsRunning()) nextButtonCour = Start(IShowNextButton());
}

Routine FinishGUI::IShowNextButton() {
    co_await Seconds(kNextButtonSeconds);
    // Both conditions are read after the wait, since the button may have come up in the meantime.
    // The list below names what to leave out, so just the Next button appears.
    if (IsFirstFinish() || ElementOf(*endPopup, kNextButton)) co_return;
    endPopup->ShowPopup({kCashBreakdown, kPaidX3Button, kFreeX3Button});
}

void FinishGUI::UpdateTimeAndBestTime() {
    const GUIManager& gui = GUIManager::Instance();
    // Seconds become whole milliseconds: 63.4567 gives 63457. This comes before UpdateStar, which
    // rates the run by ts.
    ts = static_cast<int>(std::lround(LevelManager::Instance().levelTime * 1000.0));
    UpdateStar();
    levelTimeText->SetText(Progress::RaceTimeText(ts));
    // Recording comes before reading the best time, so a new record shows at once.
    Progress::RecordTime(gui.currentTheme, gui.currentPickLevelOfTheme, ts);
    const int best = Progress::BestTime(gui.currentTheme, gui.currentPickLevelOfTheme).value_or(ts);
    levelBestTimeText->SetText(Progress::RaceTimeText(best));
}

void FinishGUI::UpdateStar() {
    // The count must stay within 0 to 3, as it bounds the loop over three images and later indexes
    // kStarBonus.
    stars_ = Progress::StarsFor(ts);
    numberOfStar = std::to_string(stars_);
    const Ref<UiImage> stars[] = {star1, star2, star3};
    for (int i = 0; i < stars_; ++i) stars[i]->Object().Get<Animator>()->SetEnabled(true);
    AskForWinInterstitial();
}

void FinishGUI::UpdateTextLevelInfo() {
    const GUIManager& gui = GUIManager::Instance();
    LevelManager& level = LevelManager::Instance();
    const int levelNumber = gui.currentPickLevelOfTheme + 1;
    const std::pair<Ref<UiText>, int> lines[] = {{levelPassedCashText, LevelPassCash(levelNumber)},
                                                 {cashCollectCashText, level.levelMoney},
                                                 {flipBonusCashText, level.levelFlipTime * kCoinsAFlip},
                                                 {starBonusCashText, kStarBonus[stars_]}};
    int total = 0;
    for (const auto& [label, cash] : lines) {
        label->SetText(std::to_string(cash));
        total += cash;
    }
    totalCashText->SetText(std::to_string(total));
    x3Text->SetText(std::to_string(total * 3));
    // The plain total is credited below, so tripling needs just two more shares. Level 3 with 40
    // coins, 2 flips and 2 stars gives 207 + 40 + 10 + 50 = 307; the button reads 921 and x3Money
    // is 614.
    GameManager::Instance().x3Money = total * 2;
    CurrencyManager::Credit(CURRENCY::Money, total);

    // The counters are cleared only after the lines above have read them, so the next level
    // doesn't pay for these coins and flips again.
    level.SetLevelMoney(0);
    level.levelFlipTime = 0;
    level.SetLevelFreeRevive(kFreeRevives);
    Progress::SetStars(gui.currentTheme, levelNumber, stars_);
    ZorvHelper::LogFB4("Level_" + gui.CurrentThemeLevel() + "_win", "use_bike", GameDatas::CurrentBike(), "time_play",
                       ts / 1000, "star", numberOfStar, "cash_collect", total);
    ZorvHelper::LogEarnVitualCurrencyFBDefault(total, "Ingame");
}
