/*
 * Keeps the set of bought products in step with a JSON file: `Load` merges the file into the set,
 * and `Add` writes the grown set out before taking it over. Both turn an exception into a logged
 * error and false.
 */
#include "platform/services/Receipts.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

using nlohmann::json;

namespace {
constexpr const char* kFile = "receipts.json";
constexpr const char* kList = "products";
}  // namespace

bool Receipts::Load() try {
    const std::optional<std::string> text = Files::Read(Engine::DataPath(kFile));
    // A missing file means no purchases yet, not damage.
    if (!text) return true;
    const json list = ParseJsonObject(*text)[kList];
    if (!list.is_array()) throw std::runtime_error("it has no list of products");
    for (const json& entry : list) {
        if (entry.is_string()) products_.insert(entry.get<std::string>());
    }
    // Checked after the loop, so that sound entries are kept: of "a", 5, "b", both texts are in
    // the set when this throws.
    if (!std::ranges::all_of(list, &json::is_string)) throw std::runtime_error("an entry is not a product's id");
    return true;
} catch (const std::exception& error) {
    Log::Error("{} is damaged, so purchases may be missing: {:.200}", kFile, error.what());
    return false;
}

bool Receipts::Add(const std::string& productId) try {
    // A copy grows first, so that a failed write leaves `products_` as it was.
    std::set<std::string> grown = products_;
    grown.insert(productId);
    Files::Replace(Engine::DataPath(kFile), JsonText({{kList, grown}}, 2));
    products_ = std::move(grown);
    return true;
} catch (const std::exception& error) {
    Log::Error("The receipt for {} could not be saved: {}", productId, error.what());
    return false;
}
