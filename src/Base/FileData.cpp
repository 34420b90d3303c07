/*
 * Turns a described record into a tree of NRBF members and back, on top of a file kept in two
 * copies. Saving walks the fields, gives each its stored names and hands the finished stream to
 * SparedFile. Loading builds a similar tree as the shape to expect, parses the file against it,
 * weighs the result against the spare, and copies the values out through the record's field
 * pointers, which must stay valid during the call. Failures to read, parse or write end as log
 * lines, a false result or a call to the error handler.
 */
#include "Base/FileData.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Nrbf.h"
#include "platform/storage/SparedFile.h"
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
    // Empty text is written as null. On reading, null counts as no value and gives empty text
    // again.
    Nrbf::Member operator()(UnsetWhenEmpty field) const { return {name, *field.text, field.text->empty()}; }
    Nrbf::Member operator()(CurrencyType* field) const {
        // The number is wrapped in an object whose single member is `value__`; FromMember takes
        // the first member and relies on this.
        const Nrbf::Member number{"value__", static_cast<int>(*field)};
        return {name, Nrbf::Object{"CurrencyType", NameOf(SavedLibrary::Base), {number}, true}};
    }
    Nrbf::Member operator()(const NestedRecord& field) const {
        // An absent nested record still has to state its class and library, so a record without
        // fields stands in and the member is marked null.
        const std::optional<SavedRecord> nested = field.get();
        return {name, ToObject(nested.value_or(SavedRecord{field.className, field.library}), names), !nested};
    }
};

/// The plain names come first, then the prefixed ones.
Nrbf::Object ToObject(const SavedRecord& record, Names names) {
    Nrbf::Object object{std::string(record.className), NameOf(record.library)};
    const bool all = names == Names::Accepted;
    for (const SavedField& field : record.fields) {
        // When writing, a public field gets its plain name only, an inherited private one only the
        // prefixed name, and an inherited protected one both: `f` from class `B` is stored as "f"
        // and "B+f". The shape for reading lists both names whatever the access.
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
        // `reset(true)` has to leave a record in place, because the next line dereferences `get()`
        // unchecked.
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
        // The first member with a value wins, under whichever name. A mistyped one is only
        // remembered in case no value turns up.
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
            // Skipping the visit is what keeps the default: FromMember would overwrite the field
            // with zero when given no value.
            continue;
        }
        std::visit(FromMember{fileName, stored.value}, field.value);
    }
}

/// A stream read from a file: nothing when the file is damaged, or else its root, which may be null.
struct Parsed {
    std::optional<std::optional<Nrbf::Object>> root;
    std::string failure;
};

Parsed Parse(const std::string& bytes, const Nrbf::Object& shape) try {
    return {Nrbf::Read(bytes, shape), ""};
} catch (const std::exception& error) {
    return {std::nullopt, error.what()};
}

}  // namespace

/// The file and its spare are written together, so when they differ the file was changed from outside, or the game
/// was stopped between the two writes: either way the spare is a whole save. A value that was changed inside a file
/// without a spare cannot be told from a sound one.
bool FileData::LoadRecord(const std::string& fileName, const SavedRecord& record) {
    const std::string path = PathOf(fileName);
    const Nrbf::Object shape = ToObject(record, Names::Accepted);
    std::optional<std::string> bytes;
    Parsed parsed;
    try {
        bytes = Files::Read(path);
        // A missing file ends the load here, before the spare is looked at.
        if (!bytes) {
            Log::Warning("[LoadData] Error {} NOT found", fileName);
            return false;
        }
        parsed = Parse(*bytes, shape);
    } catch (const std::exception& error) {
        // A failed read leaves `root` empty, just as damage does, so the spare still gets its
        // chance below.
        parsed.failure = error.what();
    }
    std::optional<std::string> spare;
    try {
        spare = SparedFile::ReadSpare(path);
    } catch (const std::exception& error) {
        Log::Warning("[LoadData] {}: the last good copy cannot be read: {}", fileName, error.what());
    }
    // Comparing the bytes catches a file that parses well but was altered: a changed number can
    // still make a valid stream, yet it no longer matches the spare.
    if (!parsed.root || (spare && spare != bytes)) {
        Parsed fromSpare = spare ? Parse(*spare, shape) : Parsed{std::nullopt, "there is none"};
        if (fromSpare.root) {
            Log::Error("[LoadData] {} is damaged; using the last good copy: {}", fileName,
                       parsed.root ? "it differs from that copy" : parsed.failure);
            // The file is set aside before its path is written again. A failed rewrite is only
            // logged, since the spare's content is already parsed in memory and the load can go on
            // from it.
            SparedFile::SetAside(path);
            try {
                Files::Replace(path, *spare);
            } catch (const std::exception& error) {
                Log::Error("[LoadData] {} could not be mended: {}", fileName, error.what());
            }
            parsed = std::move(fromSpare);
        } else if (!parsed.root) {
            Log::Error("[LoadData] Error {}: {}; the last good copy: {}", fileName, parsed.failure, fromSpare.failure);
            SparedFile::SetAside(path);
            return false;
        } else {
            // The file itself parsed, so its own content is used and the load goes on.
            Log::Warning("[LoadData] {}: the last good copy is damaged, and the next save replaces it: {}", fileName,
                         fromSpare.failure);
        }
    }
    // A null root is a valid stream without a record: no field is touched and the result is false,
    // so `Load` returns nothing.
    if (*parsed.root) FromObject(fileName, record, **parsed.root);
    Log::Info("[LoadData] Done: {}", fileName);
    return parsed.root->has_value();
}

void FileData::SaveRecord(const std::string& fileName, const SavedRecord& record, const ErrorHandler& error) {
    try {
        const std::string path = PathOf(fileName);
        // Worked out before the write, because afterwards the file exists in any case: the time is
        // logged only when an earlier save is replaced.
        const std::string when = Files::Exists(path) ? " " + DateTime::Now().ToString() : "";
        // The whole stream is built before `Replace` is called, so a failure while encoding leaves
        // the files as they were.
        SparedFile::Replace(path, Nrbf::Write(ToObject(record, Names::Written)));
        Log::Info("[FileData] Save Done: {}{}\n{}", fileName, when, path);
    } catch (const std::exception& failure) {
        Log::Error("[FileData] Save Error: {}: {}", fileName, failure.what());
        if (error) error(failure);
    }
}

void FileData::Delete(const std::string& fileName) {
    try {
        SparedFile::Delete(PathOf(fileName));
    } catch (const std::exception& error) {
        Log::Error("[FileData] Delete Error: {}: {}", fileName, error.what());
    }
}
