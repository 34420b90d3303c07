#pragma once

#include <string>

#include "platform/scene/Component.h"

class UiImage;
class UiText;
namespace ZorvGame::Ultilities {
class SmallPopup;
}

/// The level-complete screen. It unlocks what comes next, shows the stars and times, then pays out, and in the end
/// goes home by itself. However it is hurried along, it pays once.
class FinishGUI : public Component {
public:
    enum StartElement { kBackground, kStar1, kStar2, kStar3, kRaceTime, kBestTime, kSkipButton };
    enum EndElement { kCashBreakdown, kNextButton, kPaidX3Button, kFreeX3Button };
    static constexpr float kStarsClose = 0.5f;  ///< seconds between the two phases

    float timeAutoClose = 5;  ///< seconds left of the phase
    Ref<ZorvGame::Ultilities::SmallPopup> startPopup, endPopup;
    Ref<UiImage> star1, star2, star3;
    Ref<UiText> levelTimeText, levelBestTimeText;
    Ref<UiText> totalCashText, levelPassedCashText, flipBonusCashText, cashCollectCashText, starBonusCashText;
    Ref<UiText> x3Text;
    RoutineHandle endCour, startCour, nextButtonCour;
    std::string numberOfStar;
    int ts = 0;  ///< the race time in milliseconds

    void StartEndPhase();
    /// Brings up the cash breakdown and the x3 button that is on offer.
    void ShowPayout();
    /// Brings up the Next button in three seconds, unless it is up by then or this is the very first finish.
    /// Call it again when an x3 ad gave no reward.
    void ShowNextButton();
    void UpdateTimeAndBestTime();
    void UpdateStar();
    /// The payout.
    void UpdateTextLevelInfo();

private:
    void OnStart() override;
    void OnDisable() override;

    Routine StartPhase();
    Routine EndPhase();
    Routine IShowNextButton();
    Routine CountDown();

    int stars_ = 0;
    bool endPhaseBegun_ = false;
};
