/*
 * Turns a described record into JSON text. ToJson walks the fields and std::visit picks the
 * ValueToJson overload for each field's type; a nested record leads back into ToJson, hence the
 * declaration ahead of both.
 */
#include "Base/SavedRecord.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Json.h"

using nlohmann::json;

namespace {

json ToJson(const SavedRecord& record);

struct ValueToJson {
    template <class T>
    json operator()(T* field) const {
        return *field;
    }
    json operator()(UnsetWhenEmpty field) const { return *field.text; }
    json operator()(const NestedRecord& field) const {
        // The nested record is described afresh on each call; an absent one becomes null.
        const std::optional<SavedRecord> nested = field.get();
        return nested ? ToJson(*nested) : json();
    }
};

json ToJson(const SavedRecord& record) {
    json object = json::object();
    // If a name occurs twice, the later field wins.
    for (const SavedField& field : record.fields)
        object[std::string(field.name)] = std::visit(ValueToJson(), field.value);
    return object;
}

}  // namespace

SavedRecord SavedRecord::Inheriting(std::string_view baseName, std::vector<SavedField> inherited) && {
    for (SavedField& field : inherited) {
        // The tag tells inherited fields from the record's own. Call this for the nearest base
        // first to keep the promised order.
        field.baseClass = baseName;
        fields.push_back(std::move(field));
    }
    return std::move(*this);
}

std::string SavedRecord::ToJsonText() const {
    return JsonText(ToJson(*this));
}
