/*
 * Keeps the end of an item's trial in the preferences as a decimal tick count, and copies progress
 * between items.
 */
#include "Base/ItemData.h"

#include "platform/core/Text.h"
#include "platform/storage/Prefs.h"

DateTime ItemData::timeTrial() {
    if (_timeTrial.ticks == 0) {
        // Commas are dropped first, so "1,234" reads as 1234; text that doesn't parse gives 0.
        // While the ticks are 0, each call looks again.
        _timeTrial.ticks = ParseNumber<std::int64_t>(ReplaceAll(Prefs::GetString(id, "0"), ",", "")).value_or(0);
    }
    return _timeTrial;
}

void ItemData::SetTimeTrial(DateTime end) {
    _timeTrial = end;
    Prefs::SetString(id, std::to_string(end.ticks));
    Prefs::Save();
}

void ItemData::CopyProgressFrom(const ItemData& other) {
    isUnlocked = other.isUnlocked;
    isOwnerBy = other.isOwnerBy;
    isOwnerPay = other.isOwnerPay;
    isOwner = other.isOwner;
    isSelected = other.isSelected;
    count = other.count;
}
