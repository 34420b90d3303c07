#pragma once

#include "foundation/Singleton.h"
#include "framework/CURRENCY.h"
#include "framework/HubEnums.h"
#include "framework/POPUP.h"
#include "platform/scene/Assets.h"
#include "platform/ui/Pointer.h"

class Animator;
class BikeGUI;
class BikeSkinUI;
class BikeUIItem;
class CharacterGUI;
class CharacterItem;
class CharacterSkinUpgrade;
class FinishGUI;
class LevelUIItem;
class RevivePanel;
class ScrollView;
class ThemeUIItem;
class UiButton;
class UiImage;
class UiRect;
class UiText;
struct Material;

namespace ZorvGame::Ultilities {

class SmallPopup;

struct CheckGUI {
    Ref<SceneObject> goToCheck;
    bool enable = false;
};

/// The hub of the UI: it knows which panel is on show, moves between panels and into the race, and gives the player
/// feedback. It acts only when called. Elements that come and go register their parts here while they are enabled,
/// and an update of a label that is not registered does nothing.
class GUIManager : public Singleton<GUIManager> {
public:
    // Where the player is.
    GUITEMPLATE currentGUI = GUITEMPLATE::Home;
    PANEL currentPanel = PANEL::Main;
    LEVELTHEME currentTheme = LEVELTHEME::GasStation;
    int currentHightestMapOfTheme = 0;              ///< the highest unlocked level, from 1
    int currentPickLevelOfTheme = 0;                ///< from 0
    std::string currentLevelName = kTutorialLevel;  ///< the scene to load
    std::string currenLevelTextName;                ///< its title
    int LevelLength = 0;                            ///< levels in the current theme
    bool isFinishGUI = false;
    /// From the choice of a level until its race is on screen. Cards and navigation ignore presses meanwhile.
    bool isLevelChosen = false;

    // The roots and references of the scene "Loading".
    Ref<SceneObject> OpeningGUI, HomeGUI, GameGUI;
    Ref<SceneObject> EventSystem;  ///< pointer input stops while it is inactive
    Ref<SceneObject> effectPanel;
    Ref<UiRect> offsetReffrenceVertical, offsetReffrenceHorizontal;
    float initOffsetReffrenceVertical = 0;    ///< the reference's local y without any inset
    float initOffsetReffrenceHorizontal = 0;  ///< the reference's local x without any inset
    Ref<Animator> coinEffect, nitroEffect, redWarningEffect;

    // Templates.
    std::vector<AssetKey> gasStationLevelItems, snowLevelItems, portLevelItems, villageLevelItems, desertLevelItems;
    Template frontFlipEffect, backFlipEffect, coinBlastEffect, conffetiEffect;
    Template getMoneyEffect, getDiamondEffect, getEnergyEffect;  ///< each with a `ParticleLockAt` on its root
    Template rotateArrowLeft, rotateArrowRight;
    Template arrowSkin;
    std::vector<std::shared_ptr<Material>> playerSkins;

    // Registered by the race HUD.
    Ref<SceneObject> gasTarget, reverseTarget, leftLeanTarget, rightLeanTarget;
    Ref<UiButton> gasBtn, reverseBtn, leanLeftBtn, leanRightBtn;
    Ref<UiRect> playerPosProgessionBar;
    Ref<UiImage> playerImageFill;
    Ref<UiText> timeLevelText, levelMoneyText, levelRestartTimeText;

    // Registered by the currency bar. A fly-in aims at child 2 of a label's parent; for energy, at child 4.
    Ref<UiText> textCoins, textEnergy, textDiamond, energyCountDownText;

    // Registered by the theme and level lists.
    std::vector<Ref<ThemeUIItem>> themeItems;
    std::vector<Ref<LevelUIItem>> levelItems;
    std::vector<Ref<SceneObject>> goAdressItems;  ///< the roots of the level cards
    Ref<SceneObject> levelContent;
    Ref<ScrollView> themeScrollRect, levelScrollRect;

    // Kept for the garage and the rider screen.
    Ref<::BikeGUI> currentBikeGUI;
    Ref<::CharacterGUI> currentCharacterGUI;
    Ref<BikeUIItem> currentBikeUIItem;
    Ref<CharacterItem> currentChacraterUIItem;
    Ref<BikeSkinUI> currentBikeSkinUI;
    Ref<CharacterSkinUpgrade> currentCharacterSkinUI;
    std::string currentSelectedBike, currentSelectedCharacter;
    Ref<SceneObject> currentArrowGO;
    std::shared_ptr<Material> lastSkinItem;
    bool isSkinButton = false;

    // Registered by the screens that end a race.
    Ref<SmallPopup> losePanel, revivePanel, startFinishPanel, endFinishPanel;
    Ref<FinishGUI> finishGUI;
    Ref<RevivePanel> reviveGUI;
    Ref<SceneObject> moneyFinishTarget, x3ButtonTarget;
    Ref<UiText> tocalCash;

    // Set for the control tutorials.
    std::string currentTutorial;  ///< the hint of the latest one
    Binding endGasEvent, endRevreseEvent, endLeanLeftEvent, endLeanRightEvent;

    /// False while a tween with `kBusyTweenId` plays.
    bool allowPressButton() const;
    /// Has presses ignored for that long, while nothing else is moving.
    void KeepBusy(float seconds);
    /// Like "GasStation_1".
    std::string CurrentThemeLevel() const;
    std::string CurrentHigestThemeAndLevel() const;
    /// The level cards of a theme, in order.
    const std::vector<AssetKey>& LevelItemsOf(LEVELTHEME theme) const;

    // Home navigation.

    void ChangeGUI(GUITEMPLATE gui);
    void ChangePanel(PANEL panel);
    /// True opens the main panel; false the level list or, after a theme was unlocked, the theme list.
    void InitHomeUI(bool init);
    void InitHomeUIToMain();
    void ToThemePanel();
    void ToLevelPanel();
    void ToGame();
    void LetsRaceThemeAndLevel();
    void BikeGUI();
    void CharacterGUI();
    void StoreGUI();
    void BackToMain();

    void ShowMainPanel(bool show);
    void ShowThemePanel(bool show);
    void ShowLevelPanel(bool show);
    void ShowLoadingPanel(bool show);
    void ShowBikePanel(bool show);
    void ShowCharacterGUI(bool show);
    void ShowStorePanel(bool show);
    /// The race HUD: without its pause and restart buttons on the tutorial level.
    void ShowGamePanel();
    /// Closes the currency bar at once.
    void CloseCurrencyBar();
    void ShowSettingPanel(bool show);
    void ShowPausePanel(bool show);
    /// Leaves the settings at home, or the pause in a race.
    void CloseSettingPanel();

    void ToBikeCam();
    void ToMainCam();
    void ToCharCam();

    void BuyCharacterAndSkinWithCoins();
    void BuyCharacterAndSkinWithAds();
    void BuyBikeAndSkinWithCoins();
    void BuyBikeAndSkinWithAds();

    // The theme and level lists.

    void ChoseTheme(LEVELTHEME theme);
    /// By the card's position, from 0.
    void ChoseLevel(int levelNumberOfTheme);
    /// A card that fails to load is reported, and ends the list: those after it would be numbered wrongly.
    void SpawnLevelItemGUI();
    void DespawnLevelItemGUI();
    void ItemThemeEffectIn();
    void ItemLevelEffectIn();
    void CheckWhatWasTheLastTheme();
    void CheckHighestLevelTheme();
    /// Both take a card's number, from 1.
    void SetThemeScrollBarValueToTarget(int value);
    void SetLevelScrollBarValueToTarget(int value);

    // The race HUD and its controls.

    /// 0 at the start of the track, 1 at the finish.
    void UpdatePlayerPosGUI(float value);
    void UpdateLevelTimeGUI(float time);
    void UpdateLevelMoneyGUI();
    void UpdateLevelLoseTimeGUI();
    void ShowLevelText();
    void Gas(bool gas);
    void Reverse(bool reverse);
    void LeanLeft(bool leanLeft);
    void LeanRight(bool leanRight);

    // The end of a race.

    void ShowFinishGUI(bool show);
    void ShowLoseGUI(bool show);
    void ShowReviveGUI(bool show);
    /// True skips the finish screen's first phase.
    void ShowLevelTextInfo(bool show);
    /// Stops the finish screen's own countdown, as the player has taken over.
    void PressNextFinish(bool x3);
    /// Counts the total up to three times itself, then leaves the finish screen.
    void MoneyX3TotalCashEffect();

    // Counters and rewards.

    void UpdateCoins();
    void UpdateDiamond();
    void UpdateEnergy();
    void UpdateEnergyText(const std::string& time);
    /// Sends particles to `target`, which may be empty, and credits the value 2.5 s later or when the app quits.
    void SpawnEffect(CURRENCY currency, const Template& goEffect, Vec3 whereTo, Ref<SceneObject> target,
                     int valueToAdd);
    /// The wait and the credit of `SpawnEffect`. It then destroys the effect `go`.
    Routine DelayMoneyEffect(CURRENCY currency, Ref<SceneObject> go, int valueToAdd);
    // Without a target these aim at the currency's counter.
    void MoneyEffect(Vec3 whereTo, int moneyToAdd);
    void MoneyEffect(Vec3 whereTo, int moneyToAdd, Ref<SceneObject> target);
    void EnergyEffect(Vec3 whereTo, int energyToAdd);
    void EnergyEffect(Vec3 whereTo, int energyToAdd, Ref<SceneObject> target);
    void DiamondEffect(Vec3 whereTo, int diamondToAdd);
    void DiamondEffect(Vec3 whereTo, int diamondToAdd, Ref<SceneObject> target);
    /// Offers coins for a rewarded ad. They fly from `rect`.
    void GetFreeCoin(Ref<UiRect> rect);

    // One-shot effects and messages. A message stays 3 s, and is not repeated within 3.5 s.

    void PlayCoinEffect();
    void TurnEffect();
    void PlayNitroEffect();
    void RedWarning();
    void FrontFlipEffect();
    void BackFlipEffect();
    void SpawnCoinBlastEffect(Vec3 pos);
    void SpawnConffetiEffect();
    void ShowThanksPurchase();
    void ShowNotEnoughDiamond();
    void ShowSomeThingWentWrong();
    void ShowNomoreEnergy();

    /// Asks for an interstitial in the name of the current level. Nothing waits for it.
    void RequestInterstitial(const std::string& placement);
    void ShowRectangleBanner(bool show);
    void ShowRectangleBannerWithSmallBanner(bool show);

    /// The safe area's insets, in canvas units.
    float SafeAreaOffsetVertical() const;
    float SafeAreaOffsetHorizontal() const;

    // The control tutorials: true starts one, false ends it. `Stop…` is the press of the highlighted button.

    void ShowGasTutorial(bool show);
    void ShowReverseTutorial(bool show);
    void ShowLeanLeftTutorial(bool show);
    void ShowLeanRightTutorial(bool show);
    /// From the start of a lean tutorial until the bike has turned as far as it asks.
    bool IsTeachingLean() const;
    /// From the moment that the bike has turned as far as a lean tutorial asks until it lands.
    bool HasTurnedForLesson() const;
    void StopTutorialGas();
    void StopRevreseTutorial();
    void StopTutorialLeanLeft();
    void StopTutorialLeanRight();
    void SpawnArrowTutorial(bool left);
    void DestroyArrowTutorial();

private:
    /// A reward whose particles are still in the air.
    struct FlyIn {
        CURRENCY currency;
        int value;
    };
    struct Lesson;
    using PressEntry = std::shared_ptr<PointerTrigger::Entry>;

    void OnAppQuit() override;

    void LeaveStore();
    void Later(float delay, Action step);
    void Pause();
    void Resume();
    void PickLevel(int position);
    Routine ISpawnLevelItem();
    Routine IItemEffectIn(bool isTheme);

    bool OpenMessage(POPUP message, bool GUIManager::*isShowing);
    Routine CloseMessage(POPUP message, bool GUIManager::*isShowing);
    Routine DelayCloseThanksPurchase();
    Routine DelayCloseNotEnoughDiamond();
    Routine DelayCloseSomethingWentWrong();
    Routine DelayCloseNoMoreEnergy();

    // Each tutorial's routines, and under them the stages that all four share.
    Routine IShowGasTutorial(bool show);
    Routine IShowReverseTutorial(bool show);
    Routine IShowLeanLeftTutorial(bool show);
    Routine IShowLeanRightTutorial(bool show);
    Routine IStopTutorialGas();
    Routine IStopTutorialReverse();
    Routine IStopTutorialLeanLeft();
    Routine IStopTutorialLeanRight();
    Routine IWaitTutorialLean(bool right);

    void RunInTutorial(Routine routine);
    Routine ShowLesson(const Lesson& lesson, bool show);
    void BeginLesson(const Lesson& lesson);
    void AskForPress(const Lesson& lesson);
    void PressHeldButton(const UiButton& button);
    bool TakePress(const Lesson& lesson);
    Routine CloseAfterPress(const Lesson& lesson);
    Routine CountRoll(const Lesson& lesson);
    Routine LevelOut();
    Routine EndWithRace();
    void EndLesson();
    void BlockOtherButtons(bool blocked);
    void RemovePressTrigger(const Lesson& lesson);

    PANEL lasPanelToStore = PANEL::Main;
    bool isShowThanksPurchase = false;
    bool isShowNotEnoughDiamond = false;
    bool isShowSomeThingWentWrong = false;
    bool isShowNoMoreEnergy = false;
    std::vector<std::shared_ptr<FlyIn>> flyIns_;
    RoutineHandle levelListBuilder_;

    const Lesson* lesson_ = nullptr;  ///< the tutorial that is running
    std::vector<RoutineHandle> tutorialRoutines_;
    RoutineHandle leanWatchdog_;
    Ref<SceneObject> currentArrowTutorial;
    bool hasFinishLeanTutorial = false;  ///< from a lean's goal until the landing
    // On each control while its tutorial waits for the press.
    Ref<PointerTrigger> triggerGas, triggerReverse, triggerLeanLeft, triggerLeanRight;
    PressEntry entryPointerDownGas, entryPointerDownReverse, entryPointerDownLeanLeft, entryPointerDownLeanRight;
};

}  // namespace ZorvGame::Ultilities
