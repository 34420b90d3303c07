/*
 * Keeps ownership, skins and ad counts as preference entries, each under a key made of an item's
 * or skin's name plus a fixed suffix; the current item goes through GameDatas instead. Nothing is
 * cached here, so a changed suffix would lose what players already have. Granting and selecting
 * are separate steps, and neither does the other.
 */
#include "economy/Inventory.h"

#include "foundation/GameDatas.h"

using ZorvGame::Ultilities::GameDatas;

namespace Inventory {
namespace {

std::string UnlockKey(Kind kind, const std::string& item) {
    return item + (kind == Kind::Bike ? "BikeUnlock" : "CharUnlock");
}

}  // namespace

// The key's presence alone means owned. The stored value is not looked at, so writing "false"
// would not take an item away.
bool Owns(Kind kind, const std::string& item) {
    return Prefs::HasKey(UnlockKey(kind, item));
}

void Grant(Kind kind, const std::string& item) {
    Prefs::SetString(UnlockKey(kind, item), "true");
}

std::string Current(Kind kind) {
    return kind == Kind::Bike ? GameDatas::CurrentBike() : GameDatas::CurrentCharacter();
}

void SetCurrent(Kind kind, const std::string& item) {
    kind == Kind::Bike ? GameDatas::SetCurrentBike(item) : GameDatas::SetCurrentCharacter(item);
}

// Searches the joined text: after "A1" and "B2" are granted it holds "A1B2", and either name is
// found in it.
bool OwnsSkin(const std::string& item, const std::string& skin) {
    return Prefs::GetString(item + "Skins").find(skin) != std::string::npos;
}

// The check keeps a second grant from appending the same name again.
void GrantSkin(const std::string& item, const std::string& skin) {
    if (!OwnsSkin(item, skin)) Prefs::SetString(item + "Skins", Prefs::GetString(item + "Skins") + skin);
}

// "Bike_01" gives "Body_Bike_01A", and "Rider_01" gives "Rider_01_01".
std::string PlainSkin(Kind kind, const std::string& item) {
    return kind == Kind::Bike ? "Body_" + item + "A" : item + "_01";
}

std::string CurrentSkin(Kind kind, const std::string& item) {
    return Prefs::GetString(item + "CurrentSkin", PlainSkin(kind, item));
}

void SetCurrentSkin(const std::string& item, const std::string& skin) {
    Prefs::SetString(item + "CurrentSkin", skin);
}

int Views(const std::string& item) {
    return Prefs::GetInt(item + "WatchAds");
}

void SetViews(const std::string& item, int views) {
    Prefs::SetInt(item + "WatchAds", views);
}

int SkinViews(const std::string& skin) {
    return Prefs::GetInt(skin + "SkinWatchAds");
}

void SetSkinViews(const std::string& skin, int views) {
    Prefs::SetInt(skin + "SkinWatchAds", views);
}

}  // namespace Inventory
