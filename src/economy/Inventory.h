#pragma once

#include <string>

/// The bikes, riders and skins that the player owns, kept in the preferences.
/// An `item` is a model's name ("Bike_01", "Rider_01"), a `skin` a material's.
namespace Inventory {

enum class Kind { Bike, Rider };

bool Owns(Kind kind, const std::string& item);
void Grant(Kind kind, const std::string& item);
/// The one that the next race uses.
std::string Current(Kind kind);
void SetCurrent(Kind kind, const std::string& item);

/// An item's skins are stored run together, so no skin's name may occur in another's.
bool OwnsSkin(const std::string& item, const std::string& skin);
void GrantSkin(const std::string& item, const std::string& skin);
/// The one that comes with the item.
std::string PlainSkin(Kind kind, const std::string& item);
std::string CurrentSkin(Kind kind, const std::string& item);
void SetCurrentSkin(const std::string& item, const std::string& skin);

// Rewarded ads watched towards an item or a skin.
int Views(const std::string& item);
void SetViews(const std::string& item, int views);
int SkinViews(const std::string& skin);
void SetSkinViews(const std::string& skin, int views);

}  // namespace Inventory
