#pragma once

#include <set>
#include <string>

/// The products that the player has bought from the local store, kept in receipts.json.
class Receipts {
public:
    /// Adds what the file holds. Of a damaged one it takes what is sound, logs one error and returns false.
    bool Load();
    bool Has(const std::string& productId) const { return products_.contains(productId); }
    /// Waits for the disk. False, after a logged error and with nothing added, when the file could not be written.
    [[nodiscard]] bool Add(const std::string& productId);

private:
    std::set<std::string> products_;
};
