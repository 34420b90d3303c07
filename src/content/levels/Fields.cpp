/*
 * Reads JSON objects field by field and turns what is wrong into an error that names the file and
 * the place. Parse makes the outermost object and List the ones nested in it; the typed readers
 * fetch through Find, which notes the key asked for. RejectUnread compares those notes with the
 * object's keys, so it has to come after the last read.
 */
#include "content/levels/Fields.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/storage/Json.h"

using nlohmann::json;

// Copies share one set of read keys, so a read through a copy counts for the original too.
Fields::Fields(std::shared_ptr<const json> object, std::string path)
    : object_(std::move(object)), path_(std::move(path)), read_(std::make_shared<std::set<std::string>>()) {}

Fields Fields::Parse(const std::string& file, std::string_view text) {
    try {
        return Fields(std::make_shared<const json>(ParseJsonObject(text)), file + ": ");
    } catch (const std::exception& error) {
        throw LevelFileError(file + ": " + error.what());
    }
}

bool Fields::Has(const std::string& key) const {
    return object_->contains(key);
}

const json* Fields::Find(const std::string& key, bool required) const {
    read_->insert(key);
    if (Has(key)) return &object_->at(key);
    if (required) Fail(key, "is missing");
    return nullptr;
}

float Fields::Number(const std::string& key, Range range, std::optional<float> fallback) const {
    const json* value = Find(key, !fallback);
    if (!value) return *fallback;
    if (!value->is_number() || value->get<float>() < range.low || value->get<float>() > range.high) {
        Fail(key, fmt::format("must be a number from {:g} to {:g}", range.low, range.high));
    }
    return value->get<float>();
}

int Fields::Count(const std::string& key, Range range, std::optional<int> fallback) const {
    const float number = Number(key, range, fallback);
    if (number != std::floor(number)) Fail(key, "must be a whole number");
    return static_cast<int>(number);
}

std::string Fields::Text(const std::string& key, std::optional<std::string> fallback) const {
    const json* value = Find(key, !fallback);
    if (value && !value->is_string()) Fail(key, "must be a text");
    return value ? value->get<std::string>() : *fallback;
}

int Fields::Choice(const std::string& key, const Names& names, std::optional<int> fallback) const {
    // Has is asked first because Text, called without a fallback, throws for a missing field.
    if (fallback && !Has(key)) return *fallback;
    const auto found = std::find(names.begin(), names.end(), Text(key));
    if (found == names.end()) Fail(key, fmt::format("must be one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

std::vector<Fields> Fields::List(const std::string& key) const {
    std::vector<Fields> items;
    const json* list = Find(key, false);
    if (!list) return items;
    if (!list->is_array()) Fail(key, "must be a list");
    for (const json& item : *list) {
        // The number of items so far is the index of this one, so an error can read
        // "track[2].length is missing".
        const std::string place = fmt::format("{}[{}]", key, items.size());
        if (!item.is_object()) Fail(place, "must be an object");
        // The pointer to the item shares ownership of the whole document, which thus lives as long
        // as any nested Fields does.
        items.push_back(Fields({object_, &item}, path_ + place + "."));
    }
    return items;
}

// Looks at this object's own keys only: nested objects keep their own sets and need their own
// call.
void Fields::RejectUnread() const {
    for (const auto& field : object_->items()) {
        if (field.key() != "note" && !read_->contains(field.key())) Fail(field.key(), "is not a field of this");
    }
}

void Fields::Fail(const std::string& key, const std::string& why) const {
    throw LevelFileError(path_ + key + " " + why);
}
