#include "Base/FileData.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Nrbf.h"
#include "platform/time/DateTime.h"

namespace {

std::string PathOf(const std::string& fileName) {
    return Engine::DataPath(fileName + ".gd");
}

std::string NameOf(SavedLibrary library) {
    return library == SavedLibrary::Game ? "ZorvGame" : "ZorvBase";
}

std::string PrefixedName(const SavedField& field) {
    return fmt::format("{}+{}", field.baseClass, field.name);
}

/// Which names of an inherited field to list: those that are written, or all that are accepted.
enum class Names { Written, Accepted };

Nrbf::Object ToObject(const SavedRecord& record, Names names);

struct ToMember {
    std::string name;
    Names names;

    template <class T>
    Nrbf::Member operator()(T* field) const {
        return {name, *field};
    }
    Nrbf::Member operator()(UnsetWhenEmpty field) const { return {name, *field.text, field.text->empty()}; }
    Nrbf::Member operator()(CurrencyType* field) const {
        const Nrbf::Member number{"value__", static_cast<int>(*field)};
        return {name, Nrbf::Object{"CurrencyType", NameOf(SavedLibrary::Base), {number}, true}};
    }
    Nrbf::Member operator()(const NestedRecord& field) const {
        const std::optional<SavedRecord> nested = field.get();
        return {name, ToObject(nested.value_or(SavedRecord{field.className, field.library}), names), !nested};
    }
};

/// The plain names come first, then the prefixed ones.
Nrbf::Object ToObject(const SavedRecord& record, Names names) {
    Nrbf::Object object{std::string(record.className), NameOf(record.library)};
    const bool all = names == Names::Accepted;
    for (const SavedField& field : record.fields) {
        if (!all && field.access == SavedField::Private) continue;
        object.members.push_back(std::visit(ToMember{std::string(field.name), names}, field.value));
    }
    for (const SavedField& field : record.fields) {
        if (field.baseClass.empty() || (!all && field.access == SavedField::Public)) continue;
        object.members.push_back(std::visit(ToMember{PrefixedName(field), names}, field.value));
    }
    return object;
}

void FromObject(const std::string& fileName, const SavedRecord& record, const Nrbf::Object& object);

/// What the stream holds for a field: a value, or only members of another type, or nothing.
struct Stored {
    const Nrbf::Member::Value* value = nullptr;
    const Nrbf::Member* mistyped = nullptr;
};

struct FromMember {
    const std::string& fileName;
    const Nrbf::Member::Value* stored;  ///< null when the file has none

    template <class T>
    void operator()(T* field) const {
        *field = stored ? std::get<T>(*stored) : T{};
    }
    void operator()(UnsetWhenEmpty field) const { (*this)(field.text); }
    void operator()(CurrencyType* field) const {
        const Nrbf::Member* number = stored ? &std::get<Nrbf::Object>(*stored).members.front() : nullptr;
        *field = static_cast<CurrencyType>(number && !number->isNull ? std::get<int>(number->value) : 0);
    }
    void operator()(const NestedRecord& field) const {
        field.reset(stored != nullptr);
        if (stored) FromObject(fileName, *field.get(), std::get<Nrbf::Object>(*stored));
    }
};

/// A protected field is stored under two names, so one of them may still be sound.
Stored Find(const Nrbf::Object& object, const SavedField& field) {
    const std::string prefixed = PrefixedName(field);
    Stored found;
    for (const Nrbf::Member& member : object.members) {
        if (member.name != field.name && member.name != prefixed) continue;
        if (!member.isNull) return {&member.value};
        if (member.isMistyped) found.mistyped = &member;
    }
    return found;
}

void FromObject(const std::string& fileName, const SavedRecord& record, const Nrbf::Object& object) {
    for (const SavedField& field : record.fields) {
        const Stored stored = Find(object, field);
        if (!stored.value && stored.mistyped) {
            Log::Warning("[LoadData] {}: {} is stored as another type, and keeps its default", fileName,
                         stored.mistyped->name);
            continue;
        }
        std::visit(FromMember{fileName, stored.value}, field.value);
    }
}

}  // namespace

bool FileData::LoadRecord(const std::string& fileName, const SavedRecord& record) {
    try {
        const std::optional<std::string> bytes = Files::Read(PathOf(fileName));
        if (!bytes) {
            Log::Warning("[LoadData] Error {} NOT found", fileName);
            return false;
        }
        const std::optional<Nrbf::Object> object = Nrbf::Read(*bytes, ToObject(record, Names::Accepted));
        if (object) FromObject(fileName, record, *object);
        Log::Info("[LoadData] Done: {}", fileName);
        return object.has_value();
    } catch (const std::exception& error) {
        Log::Error("[LoadData] Error {}: {}", fileName, error.what());
        return false;
    }
}

void FileData::SaveRecord(const std::string& fileName, const SavedRecord& record, const ErrorHandler& error) {
    try {
        const std::string path = PathOf(fileName);
        const std::string when = Files::Exists(path) ? " " + DateTime::Now().ToString() : "";
        Files::Replace(path, Nrbf::Write(ToObject(record, Names::Written)));
        Log::Info("[FileData] Save Done: {}{}\n{}", fileName, when, path);
    } catch (const std::exception& failure) {
        Log::Error("[FileData] Save Error: {}: {}", fileName, failure.what());
        if (error) error(failure);
    }
}

void FileData::Delete(const std::string& fileName) {
    try {
        Files::Delete(PathOf(fileName));
    } catch (const std::exception& error) {
        Log::Error("[FileData] Delete Error: {}: {}", fileName, error.what());
    }
}
