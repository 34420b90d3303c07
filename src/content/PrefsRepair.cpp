/*
 * Checks stored names against the catalogues, then clamps stored numbers. A bad name loses its
 * key, while a bad number is overwritten with the nearest one allowed. A value that is already in
 * range is neither logged nor written.
 */
#include "content/PrefsRepair.h"

#include <limits>

#include "content/bikes/RiderCatalog.h"
#include "content/levels/Campaign.h"
#include "economy/Progress.h"
#include "foundation/GameDatas.h"
#include "platform/core/Log.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr int kUnlimited = std::numeric_limits<int>::max();

/// Without its key, a choice falls back to what a new player has.
template <class Known, class NameOf = std::identity>
void ForgetUnknown(const std::string& key, const Known& known, NameOf nameOf = {}) {
    const std::string stored = Prefs::GetString(key);
    // A missing key already gives the default, so it passes without a warning.
    if (!Prefs::HasKey(key) || std::ranges::find(known, stored, nameOf) != std::ranges::end(known)) return;
    Log::Warning("prefs.json: {} \"{:.40}\" is unknown, so the default applies", key, stored);
    Prefs::DeleteKey(key);
}

template <class Item>
void RepairChoices(const std::string& currentKey, std::span<const Item> catalogue) {
    ForgetUnknown(currentKey, catalogue, &Item::name);
    // The skin is stored for each bike or rider, under a key such as Bike_01CurrentSkin, and has
    // to be one of that item's own skins.
    for (const Item& item : catalogue) ForgetUnknown(item.name + "CurrentSkin", item.skins, &SkinDef::name);
}

void KeepWithin(std::string_view what, int stored, int low, int high, const std::function<void(int)>& set) {
    // std::clamp needs low <= high, so a theme that must be open needs at least one level. In a
    // theme of 20 levels, a stored 25 becomes 20.
    const int sound = std::clamp(stored, low, high);
    if (sound == stored) return;
    Log::Warning("prefs.json: {} cannot be {}, and becomes {}", what, stored, sound);
    set(sound);
}

/// Only a win of a theme's highest level opens the next, so that level has to exist.
void RepairProgress(LEVELTHEME theme) {
    const int levels = static_cast<int>(LevelsOf(theme).size());
    // Anything but the text "false" counts as a first time, and then GasStation needs its level 1
    // open.
    const bool mustBeOpen = theme == LEVELTHEME::GasStation && GameDatas::FirstTimePlaying() != "false";
    KeepWithin(fmt::format("the highest level of {}", ToString(theme)), Progress::HighestLevel(theme),
               mustBeOpen ? 1 : 0, levels, [theme](int number) { Progress::SetHighestLevel(theme, number); });
    for (int number = 1; number <= levels; ++number) {
        KeepWithin("a level's stars", Progress::Stars(theme, number), 0, Progress::kMaxStars,
                   [=](int stars) { Progress::SetStars(theme, number, stars); });
    }
}

}  // namespace

void RepairPrefs() {
    RepairChoices("CurrentBike", BikeCatalog::All());
    RepairChoices("CurrentCharacter", RiderCatalog::All());
    // An empty name is not in the catalogue, so ForgetUnknown would report it as a mistake.
    if (!GameDatas::LastUsedBikeBeforeTry().empty()) {
        ForgetUnknown("LastUsedBikeBeforeTry", BikeCatalog::All(), &BikeDef::name);
    }
    for (const char* key : {"LastUsedTheme", "HigestTheme"}) ForgetUnknown(key, NamesOf(LEVELTHEME{}));
    for (int theme = 0; theme < CountOf<LEVELTHEME>(); ++theme) RepairProgress(static_cast<LEVELTHEME>(theme));

    KeepWithin("Coin", GameDatas::Coin(), 0, kUnlimited, GameDatas::SetCoin);
    KeepWithin("Diamond", GameDatas::Diamond(), 0, kUnlimited, GameDatas::SetDiamond);
    KeepWithin("Energy", GameDatas::Energy(), 0, kUnlimited, GameDatas::SetEnergy);
    // Unlike the amounts above, the maximum may not be 0.
    KeepWithin("MaxEnergy", GameDatas::MaxEnergy(), 1, kUnlimited, GameDatas::SetMaxEnergy);
}
