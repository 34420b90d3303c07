/*
 * Holds a list of shared items and the chosen one, and answers searches over them. The searches
 * end in Find, which walks the items in list order or shuffled; the lookups by id, name or
 * difference then fall back on current(). That method chooses when first needed and marks its
 * choice, so even a lookup can change an item's flags. SetCurrent moves the selection and tells
 * the listeners. Progress leaves through saveList and returns through UpdateFromSaveData, matched
 * by id.
 */
#pragma once

#include <memory>

#include "Base/ItemData.h"
#include "foundation/Singleton.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

/// A catalogue of items, one of which is selected. A search that finds nothing gives null unless it says otherwise.
template <std::derived_from<ItemData> T>
class ItemDatas {
public:
    using Item = std::shared_ptr<T>;

    virtual ~ItemDatas() = default;

    std::vector<Item> list;

    static Event<Item>& OnChanged() { return PerRun<Listeners>().changed; }
    void SetChanged(Item data) const { OnChanged()(data); }

    /// Until one is chosen: the first that is selected and owned, else the first owned, else the first.
    /// Reading it marks it as owned and selected.
    Item current() {
        // A choice with an empty name counts as none and is looked for again at each read.
        if (!_current || _current->name.empty()) _current = FirstChoice();
        // If nothing is owned yet, this is how the first item becomes owned. `isUnlocked` stays as
        // it was, and no event is raised.
        if (_current) _current->isOwner = _current->isSelected = true;
        return _current;
    }
    void SetCurrent(Item item) {
        // Compares pointers, not ids: choosing the same object again changes nothing and raises
        // nothing.
        if (item == _current) return;
        if (_current) _current->isSelected = false;
        // Null only clears the choice, without an event, and the next current() picks anew.
        _current = item;
        if (!item) return;
        item->isSelected = true;
        Log::Info("{} Current OnChanged {}", ZorvGame::Ultilities::FullTypeName(typeid(T)), item->id);
        // Raised last, so a listener that reads current() already gets the new item.
        SetChanged(item);
    }

    /// The first with the highest count.
    Item favorite() const { return list.empty() ? nullptr : std::ranges::max(list, {}, &T::count); }

    // These three fall back on the current item.
    Item GetById(const std::string& id) {
        return FindOrCurrent([&](const T& item) { return item.id == id; });
    }
    Item GetByname(const std::string& name) {
        return FindOrCurrent([&](const T& item) { return item.name == name; });
    }
    /// Any other than `itemData`, at random; without `itemData`, the first.
    Item GetDiffirentBy(const Item& itemData, bool isUnlocked) {
        // Without `itemData` the id test always passes, and the search below keeps the list's
        // order.
        const auto differs = [&](const T& item) {
            return item.isUnlocked == isUnlocked && (!itemData || item.id != itemData->id);
        };
        return FindOrCurrent(differs, itemData != nullptr);
    }

    /// In random order.
    std::vector<Item> GetAllDiffirentBy(const T& itemData) const {
        std::vector<Item> others = Shuffled();
        std::erase_if(others, [&](const Item& item) { return item->id == itemData.id; });
        return others;
    }

    // In these, the type Soft stands for any.
    Item GetNotUnlocked(bool random = false) const { return GetNotUnlockedBy(CurrencyType::Soft, random); }
    Item GetNotUnlockedBy(CurrencyType unlockType, bool random = false) const {
        return Find([&](const T& item) { return !item.isUnlocked && Unlocks(item, unlockType); }, random);
    }
    Item GetUnlockedBy(CurrencyType unlockType, bool random = false) const {
        return Find([&](const T& item) { return item.isUnlocked && Unlocks(item, unlockType); }, random);
    }
    Item GetOwnerBy(CurrencyType unlockType, bool random = false) const {
        return Find([&](const T& item) { return item.isOwner && Unlocks(item, unlockType); }, random);
    }

    /// The progress of every item that the player has begun on.
    std::vector<ItemData> saveList() const {
        std::vector<ItemData> saved;
        for (const Item& item : list) {
            // A part payment is enough to be saved: an item with `isOwnerPay` 50 is kept though it
            // is neither unlocked nor owned. A count or a selection alone is not.
            if (!item->isUnlocked && !item->isOwner && item->isOwnerPay <= 0) continue;
            saved.emplace_back().id = item->id;
            // An entry carries just the id and the progress; its name, prices and the rest stay at
            // their defaults.
            saved.back().CopyProgressFrom(*item);
        }
        return saved;
    }
    void UpdateFromSaveData(const std::vector<ItemData>& saved) {
        for (const ItemData& entry : saved) {
            // Saved entries whose id is no longer in the list are skipped, and items without an
            // entry keep their state.
            if (const Item match = Find([&](const T& item) { return item.id == entry.id; }))
                match->CopyProgressFrom(entry);
        }
        // Called for its effect, and after the loop, because the first choice depends on the flags
        // just loaded. A named item that was chosen earlier stays chosen.
        current();
    }

    virtual void UpdateIdByName() {
        // "Red Car-2" gives "red_car_2". Saved progress is matched by id, so a renamed item loses
        // its link to older saves.
        for (const Item& item : list) item->id = Trim(ReplaceAll(ReplaceAll(ToLower(item->name), " ", "_"), "-", "_"));
    }
    virtual void UpdateIndex() {
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->index = static_cast<int>(i);
    }
    virtual void ResetData() {
        // `_current` is left alone, so the next read of current() marks a named choice as owned
        // and selected again.
        for (const Item& item : list) {
            item->count = item->isOwnerPay = 0;
            item->isUnlocked = item->isOwner = item->isSelected = false;
        }
    }

private:
    using Test = std::function<bool(const T&)>;
    // Being nested in the template, this is a separate type for each T, so catalogues of different
    // item types don't share listeners, while those of one type do.
    struct Listeners {
        Event<Item> changed;
    };

    // The type is compared with `unlock`, not with the currency of the price.
    static bool Unlocks(const T& item, CurrencyType type) { return type == CurrencyType::Soft || item.unlock == type; }

    std::vector<Item> Shuffled() const {
        std::vector<Item> items = list;
        // Swaps a random item among the first `left` into the last of those places, then shrinks
        // the range: four items take three swaps. It works on a copy, so the list keeps the order
        // that `index` relies on.
        for (int left = static_cast<int>(items.size()); left > 1; --left) {
            std::swap(items[left - 1], items[Random::Game().Index(left)]);
        }
        return items;
    }
    Item Find(const Test& matches, bool random = false) const {
        // Either branch yields a temporary vector that lives as long as the loop. It copies
        // pointers, so the match is still the catalogue's own item.
        for (const Item& item : random ? Shuffled() : list) {
            if (matches(*item)) return item;
        }
        return nullptr;
    }
    Item FindOrCurrent(const Test& matches, bool random = false) {
        // Read before the search, so the current item gets its marks even when a match is found.
        const Item fallback = current();
        const Item found = Find(matches, random);
        return found ? found : fallback;
    }
    Item FirstChoice() const {
        if (Item chosen = Find([](const T& item) { return item.isSelected && item.isOwner; })) return chosen;
        if (Item owned = GetOwnerBy(CurrencyType::Soft)) return owned;
        return list.empty() ? nullptr : list.front();
    }

    Item _current;
};
