#pragma once

#include <string>

#include "Base/CurrencyType.h"
#include "platform/time/DateTime.h"

/// One entry of a catalogue.
class ItemData {
public:
    std::string name, id, idThumb;
    int index = 0;
    std::string description;
    bool isPublish = true;

    CurrencyType unlock = CurrencyType::Level;
    int unlockPrice = 1;
    bool isUnlocked = false;

    CurrencyType currencyType = CurrencyType::Soft;
    int price = 1;
    CurrencyType isOwnerBy = CurrencyType::Soft;
    int isOwnerPay = 0;
    bool isOwner = false;
    bool isSelected = false;
    int count = -1;

    /// When the item's trial ends. It is kept in the preferences, under `id`.
    DateTime timeTrial();
    void SetTimeTrial(DateTime end);
    bool isTrial() { return timeTrial() > DateTime::Now(); }

    /// Takes over what a save keeps of an item.
    void CopyProgressFrom(const ItemData& other);

private:
    DateTime _timeTrial;
};

struct SpecialItem {
    std::string id, prefabName;
};
