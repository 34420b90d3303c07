/*
 * Reads the JSON that steers the local services and answers lookups with a checked value or the
 * caller's fallback. The parsed tree is held per run, and sections point into it while sharing its
 * ownership. Typed readers work alike: `Find` gets the raw value, the reader judges it, and
 * `Checked` turns an unfit one into null and logs it once per path.
 */
#include "platform/services/ServicesConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

using nlohmann::json;

namespace {

constexpr const char* kFile = "services.json";

struct Loaded {
    std::shared_ptr<const json> root;
    std::set<std::string> complaints;
};

// Takes a function and not the text itself, so that a failure to read is caught here just like a
// failure to parse.
void Load(const std::function<std::string()>& text) {
    Loaded& loaded = PerRun<Loaded>();
    // Clears old complaints and sets an empty root first. If reading throws, the root is still not
    // null, so `Section` does not try the file again at each call.
    loaded = {std::make_shared<json>(json::object())};
    try {
        loaded.root = std::make_shared<json>(ParseJsonObject(text()));
    } catch (const std::exception& error) {
        Log::Error("{} is malformed, so the defaults apply: {}", kFile, error.what());
    }
}

// Both ends count as within. A missing value or one that is no number does not.
bool IsWithin(const json* value, double low, double high) {
    return value && value->is_number() && value->get<double>() >= low && value->get<double>() <= high;
}

}  // namespace

ServiceSettings ServicesConfig::Section(std::string_view name) {
    if (!PerRun<Loaded>().root) Load([] { return Files::Read(Engine::DataPath(kFile)).value_or("{}"); });
    return ServiceSettings(PerRun<Loaded>().root, "").Section(name);
}

// Affects sections asked for from now on; those already handed out keep the earlier tree alive and
// go on reading it.
void ServicesConfig::Use(std::string_view json) {
    Load([json] { return std::string(json); });
}

const json* ServiceSettings::Find(std::string_view key) const {
    if (!node_) return nullptr;
    const auto found = node_->find(key);
    return found == node_->end() ? nullptr : &*found;
}

const json* ServiceSettings::Checked(std::string_view key, bool isValid, std::string_view expected) const {
    const json* value = Find(key);
    // A missing key passes silently as null; only a value that is there but unfit is reported.
    if (!value || isValid) return value;
    const std::string path = path_ + std::string(key);
    // `insert` tells whether the path is new, so a bad "remoteConfig.delay" is logged once however
    // often it is read.
    if (PerRun<Loaded>().complaints.insert(path).second) {
        Log::Error("{}: {} must be {}, so its default applies", kFile, path, expected);
    }
    return nullptr;
}

bool ServiceSettings::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

std::vector<std::string> ServiceSettings::Keys() const {
    std::vector<std::string> keys;
    if (!node_) return keys;
    for (const auto& entry : node_->items()) keys.push_back(entry.key());
    return keys;
}

ServiceSettings ServiceSettings::Section(std::string_view key) const {
    const json* value = Checked(key, Has(key) && Find(key)->is_object(), "an object");
    // The new pointer aims at the child but shares ownership of the whole tree, so nothing is
    // copied. The path grows along: "remoteConfig." and then "remoteConfig.values.".
    return value ? ServiceSettings(Node(node_, value), fmt::format("{}{}.", path_, key)) : ServiceSettings();
}

bool ServiceSettings::Bool(std::string_view key, bool fallback) const {
    const json* value = Checked(key, Has(key) && Find(key)->is_boolean(), "true or false");
    return value ? value->get<bool>() : fallback;
}

int ServiceSettings::Int(std::string_view key, int fallback, int low, int high) const {
    // The range check keeps the later conversion within an `int`. A value written as 2.0 is
    // refused, since JSON holds it as a floating-point number.
    const bool isValid = IsWithin(Find(key), low, high) && Find(key)->is_number_integer();
    const json* value = Checked(key, isValid, fmt::format("a whole number from {} to {}", low, high));
    return value ? value->get<int>() : fallback;
}

double ServiceSettings::Number(std::string_view key, double fallback, double low, double high) const {
    const json* value = Checked(key, IsWithin(Find(key), low, high), fmt::format("a number from {} to {}", low, high));
    return value ? value->get<double>() : fallback;
}

std::string ServiceSettings::Text(std::string_view key, std::string_view fallback) const {
    const json* value = Checked(key, Has(key) && Find(key)->is_string(), "a text");
    return value ? value->get<std::string>() : std::string(fallback);
}

std::string ServiceSettings::Scalar(std::string_view key, std::string_view fallback) const {
    const json* value = Find(key);
    // Only numbers and booleans are converted here. The rest goes to `Text`, which reports an
    // object, array or null.
    if (value && (value->is_number() || value->is_boolean())) return JsonText(*value);
    return Text(key, fallback);
}

int ServiceSettings::IndexAmong(std::string_view key, const std::vector<std::string_view>& names, int fallback) const {
    const json* value = Find(key);
    if (!value) return fallback;
    // A value that is no text is treated like an unknown name, so one complaint covers both.
    const auto found = value->is_string() ? std::ranges::find(names, value->get<std::string>()) : names.end();
    const bool isKnown = Checked(key, found != names.end(), fmt::format("one of {}", fmt::join(names, ", ")));
    // `Choice` casts this position to the enum, so the names must stand in the order of values
    // counted from 0: "Pending" among Success, Failure, Pending, Abandoned gives 2.
    return isKnown ? static_cast<int>(found - names.begin()) : fallback;
}
