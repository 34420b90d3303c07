/*
 * Fills the level list, slides the theme and level cards in, and keeps the fields that say which
 * theme and level are picked. Level cards are built from the asset keys of currentTheme, so the
 * theme has to be settled first; a card's index in levelItems then serves as the level's position.
 * After the cards slide in, the list preselects the last used theme or the highest level, while
 * ChoseTheme and ChoseLevel also call the card's OnClick. Positions count from 0, but
 * currentHightestMapOfTheme counts from 1.
 */
#include "economy/LevelUIItem.h"
#include "economy/ThemeUIItem.h"
#include "foundation/GameDatas.h"
#include "framework/GUIManager.h"
#include "framework/SoundManager.h"
#include "platform/time/Pending.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ScrollView.h"

namespace ZorvGame::Ultilities {
namespace {

/// The cards that are in view when a list opens pop in one by one; the rest follow together.
constexpr int kPoppingCards = 3;
constexpr float kCardStep = 0.1f;  ///< seconds
// Three cards at three steps each in Pop, plus the two-step wait before the list makes its own
// choice: 11 steps of 0.1, so 1.1 seconds. A change to either wait has to be carried over here.
constexpr float kFlyInSeconds = (kPoppingCards * 3 + 2) * kCardStep;

/// A card sits in a holder, which is what the list orders and what is named after the level.
SceneObject& HolderOf(const UIItem& card) {
    return *card.Object().Parent();
}

/// Where a list of `length` cards scrolls to show card `number`, if it has to.
std::optional<float> ScrollPositionFor(int number, int length) {
    // An empty result tells the caller to leave the scroll bar alone. In a list of ten, card 3
    // gives nothing, card 6 gives 0.7174201 and card 8 gives 1.0; at any other length only cards 4
    // and 5 scroll, both to 1.0.
    if (length != 10) return number == 4 || number == 5 ? std::optional(1.0f) : std::nullopt;
    if (number < 4 || number > 10) return std::nullopt;
    return number <= 5 ? 0.4322616f : number <= 7 ? 0.7174201f : 1.0f;
}

Routine Pop(Ref<UIItem> card) {
    for (const float scale : {1.08f, 1.0f}) {
        co_await Seconds(kCardStep);
        if (card) Tweens::Scale(card->Object(), scale, kCardStep).SetId(kBusyTweenId);
    }
    co_await Seconds(kCardStep);
}

}  // namespace

const std::vector<AssetKey>& GUIManager::LevelItemsOf(LEVELTHEME theme) const {
    switch (theme) {
        case LEVELTHEME::GasStation: return gasStationLevelItems;
        case LEVELTHEME::Snow: return snowLevelItems;
        case LEVELTHEME::Port: return portLevelItems;
        case LEVELTHEME::Village: return villageLevelItems;
        case LEVELTHEME::Desert: return desertLevelItems;
    }
    // Static because a reference is returned, which has to outlive the call.
    static const std::vector<AssetKey> none;
    return none;
}

void GUIManager::ChoseTheme(LEVELTHEME theme) {
    for (const Ref<ThemeUIItem>& card : themeItems) {
        if (card->theme != theme) {
            card->OnRelease();
            continue;
        }
        currentTheme = theme;
        card->OnClick();
        GameDatas::SetLastUsedTheme(std::string(ToString(theme)));
        currentHightestMapOfTheme = card->currentHigestMapInTheme;
    }
}

void GUIManager::CheckWhatWasTheLastTheme() {
    // Stored text that names no theme falls back to GasStation. Unlike ChoseTheme, this neither
    // clicks the card nor saves the theme.
    const LEVELTHEME theme = Parse<LEVELTHEME>(GameDatas::LastUsedTheme()).value_or(LEVELTHEME::GasStation);
    for (const Ref<ThemeUIItem>& card : themeItems) {
        if (card->theme != theme) {
            card->OnRelease();
            continue;
        }
        // Sibling indexes start at 0 and card numbers at 1, so the holder at index 3 is asked for
        // as card 4.
        SetThemeScrollBarValueToTarget(HolderOf(*card).SiblingIndex() + 1);
        currentTheme = theme;
        currentHightestMapOfTheme = card->currentHigestMapInTheme;
    }
}

void GUIManager::SetThemeScrollBarValueToTarget(int value) {
    if (const auto position = ScrollPositionFor(value, CountOf<LEVELTHEME>())) {
        themeScrollRect->SetHorizontalPosition(*position);
    }
}

void GUIManager::SpawnLevelItemGUI() {
    // Two builders running at once would mix their cards in levelItems.
    levelListBuilder_.Stop();
    levelListBuilder_ = Start(ISpawnLevelItem());
}

/// One card at a time, so that they arrive in order.
Routine GUIManager::ISpawnLevelItem() {
    levelItems.clear();
    for (const AssetKey& key : LevelItemsOf(currentTheme)) {
        const Pending<Ref<SceneObject>> card;
        Assets::InstantiateAsync(key, levelContent, card);
        co_await card.Arrival();

        const Ref<SceneObject> holder = card.Answer();
        // The cards built so far stay. Carrying on past a gap would shift later cards one index
        // down, away from their level numbers.
        if (!holder) co_return;
        levelItems.push_back(holder->GetInChildren<LevelUIItem>());
        goAdressItems.push_back(holder);
    }
}

void GUIManager::DespawnLevelItemGUI() {
    levelListBuilder_.Stop();
    for (const Ref<SceneObject>& holder : goAdressItems) Assets::Release(holder);
    goAdressItems.clear();
}

void GUIManager::PickLevel(int position) {
    const LevelUIItem& card = *levelItems.at(position);
    currentLevelName = HolderOf(card).name;
    currenLevelTextName = card.levelTextIntro;
    currentPickLevelOfTheme = position;
}

void GUIManager::ChoseLevel(int levelNumberOfTheme) {
    for (int position = 0; position < std::ssize(levelItems); ++position) {
        if (position != levelNumberOfTheme) {
            levelItems[position]->OnRelease();
            continue;
        }
        PickLevel(position);
        isLevelChosen = true;
        levelItems[position]->OnClick();
    }
}

void GUIManager::CheckHighestLevelTheme() {
    for (int position = 0; position < std::ssize(levelItems); ++position) {
        // A highest level of 4 picks position 3. A value of 0, or one beyond the list, releases
        // every card and leaves the earlier pick and the scroll bar as they were.
        if (position + 1 != currentHightestMapOfTheme) {
            levelItems[position]->OnRelease();
            continue;
        }
        PickLevel(position);
        SetLevelScrollBarValueToTarget(currentHightestMapOfTheme);
    }
}

void GUIManager::SetLevelScrollBarValueToTarget(int value) {
    if (!ToString(currentTheme).empty()) LevelLength = static_cast<int>(LevelItemsOf(currentTheme).size());
    if (const auto position = ScrollPositionFor(value, LevelLength)) levelScrollRect->SetHorizontalPosition(*position);
}

void GUIManager::ItemThemeEffectIn() {
    Start(IItemEffectIn(true));
}

void GUIManager::ItemLevelEffectIn() {
    Start(IItemEffectIn(false));
}

Routine GUIManager::IItemEffectIn(bool isTheme) {
    using Cards = std::vector<Ref<UIItem>>;
    // A copy, since a new build can clear and refill levelItems while this routine waits.
    const Cards cards =
        isTheme ? Cards(themeItems.begin(), themeItems.end()) : Cards(levelItems.begin(), levelItems.end());
    KeepBusy(kFlyInSeconds + 2 * kCardStep);  // a choice made before the list's own would be overwritten by it

    for (int position = 0; position < std::ssize(cards) && cards[position]; ++position) {
        const Ref<UIItem> card = cards[position];
        SoundManager::Instance().PlaySound(SoundName::PopUI, AudioSetting::Default, 1);
        Tweens::LocalMove(card->Object(), Vec3(card->initPos, 0), kCardStep).SetId(kBusyTweenId);
        // Cards 0 to 2 each hold the loop for a whole Pop. Card 3 starts its slide, waits two
        // steps and lets the list choose; cards from 4 on then start without any wait between
        // them.
        if (position < kPoppingCards) co_await Pop(card);
        if (position != kPoppingCards) continue;
        co_await Seconds(2 * kCardStep);
        isTheme ? CheckWhatWasTheLastTheme() : CheckHighestLevelTheme();
    }
}

}  // namespace ZorvGame::Ultilities
