/*
 * Keeps the preferences in a map in memory and stores them as one JSON object. The store loads the
 * file when it is constructed; after that, reads and changes touch only the map, and changes set a
 * flag. At the end of a frame Commit hands a copy of the whole map to the background writer if the
 * flag is set. Pause, quit and an explicit Flush also wait for that writer. A damaged file is
 * replaced from its spare.
 */
#include "platform/storage/Prefs.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/SparedFile.h"

using nlohmann::json;

namespace {

constexpr const char* kFile = "prefs.json";
constexpr const char* kSpareFile = "prefs.json.bak";

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

template <class T>
bool Fits(const json& number) {
    // Compares as double, so 3000000000 is turned down for an int before the conversion could
    // overflow. The lower bound is lowest(), because min() of a float is its smallest positive
    // value.
    const double value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

std::optional<Value> ToValue(const json& stored) {
    if (stored.is_string()) return stored.get<std::string>();
    // The way a number is written decides its type: 5 becomes an int and 5.0 a float. Booleans,
    // nulls, arrays and nested objects are refused.
    if (stored.is_number_integer() && Fits<int>(stored)) return stored.get<int>();
    if (stored.is_number_float() && Fits<float>(stored)) return stored.get<float>();
    return std::nullopt;
}

/// Throws when the text is damaged. `file` names it in the log.
Values ReadValues(const std::optional<std::string>& text, const char* file) {
    // A missing file counts as an empty object, so a first start is not mistaken for damage.
    const json document = ParseJsonObject(text.value_or("{}"));
    Values values;
    for (const auto& [key, stored] : document.items()) {
        if (std::optional<Value> value = ToValue(stored)) {
            values.emplace(key, std::move(*value));
        } else {
            Log::Error("{}: \"{}\" is no integer, float or text in range, and is ignored", file, key);
        }
    }
    return values;
}

std::string ToText(const Values& values) {
    json document = json::object();
    for (const auto& [key, value] : values) {
        std::visit([&, &key = key](const auto& held) { document[key] = held; }, value);
    }
    return JsonText(document, 1) + "\n";
}

Values ReadSpare() {
    try {
        // A missing spare gives no values and no error. A damaged one must not throw from here,
        // since Load calls this inside its own catch block and the store's constructor would fail.
        return ReadValues(SparedFile::ReadSpare(Engine::DataPath(kFile)), kSpareFile);
    } catch (const std::exception& error) {
        Log::Error("{} is damaged too, so the defaults apply: {}", kSpareFile, error.what());
        return {};
    }
}

class Store {
public:
    Store() {
        Load();
        // The hooks hold a pointer to this store, so it must stay at its address for as long as
        // they can run.
        Engine::Hook(Phase::EndOfFrame, [this] { Commit(); });
        Engine::Hook(Phase::Pause, [this] { Flush(); });  // a paused app gets no more frames, and may be killed
        Engine::Hook(Phase::Quit, [this] { Flush(); });
    }

    template <class T>
    T Get(std::string_view key, T fallback) {
        const auto found = values_.find(key);
        if (found == values_.end()) return fallback;
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        // A whole number in the file is read as an int, so a float request accepts it: 2 reads as
        // 2.0. The reverse does not hold, and a float asked for as an int gives the fallback.
        if constexpr (std::same_as<T, float>) {
            if (const int* whole = std::get_if<int>(&found->second)) return static_cast<float>(*whole);
        }
        if (mistyped_.emplace(key).second) Log::Warning("{}: \"{}\" has the wrong type, and is ignored", kFile, key);
        return fallback;
    }

    void Set(std::string_view key, Value value) {
        const auto found = values_.find(key);
        // Setting the same value every frame causes no write. The type counts too: an int 1
        // replaced by a float 1 is a change.
        if (found != values_.end() && found->second == value) return;
        values_.insert_or_assign(std::string(key), std::move(value));
        changed_ = true;
    }

    bool Has(std::string_view key) const { return values_.contains(key); }
    void Delete(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }
    void DeleteAll() {
        values_.clear();
        changed_ = true;
    }
    void Hurry() { hurry_ = true; }

    bool Flush() {
        // The order matters: the changes must be handed over before the wait, and a failure is
        // known only after it.
        Commit();
        const bool written = writer_.Finish();
        ReportFailure();
        return written;
    }

private:
    void Load() {
        try {
            values_ = ReadValues(Files::Read(Engine::DataPath(kFile)), kFile);
        } catch (const std::exception& error) {
            Log::Error("{} is damaged; using the last good copy: {}", kFile, error.what());
            // The damaged file is copied before changed_ is set, because that flag makes the next
            // Commit overwrite it, even if no preference changes.
            SparedFile::SetAside(Engine::DataPath(kFile));
            values_ = ReadSpare();
            changed_ = true;
        }
    }

    void Commit() {
        ReportFailure();
        // Cleared even when nothing changed, so that a Save without changes does not hurry the
        // write of a later frame.
        const bool hurry = std::exchange(hurry_, false);
        if (!std::exchange(changed_, false)) return;
        // The writer works on its own copy of the map, so the game can go on changing values_
        // without a lock.
        const auto write = [values = values_, file = Engine::DataPath(kFile)] {
            SparedFile::Replace(file, ToText(values));
        };
        writer_.Submit(write, hurry);
    }

    void ReportFailure() {
        if (const auto failure = writer_.TakeFailure()) Log::Error("Preferences were not saved: {}", *failure);
    }

    Values values_;
    std::set<std::string> mistyped_;
    bool changed_ = false;
    bool hurry_ = false;
    BackgroundWriter writer_;
};

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    return PerRun<Store>().Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return PerRun<Store>().Get(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    // The fallback becomes a std::string because Get looks for exactly the fallback's type among
    // the types a value can hold.
    return PerRun<Store>().Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    PerRun<Store>().Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    PerRun<Store>().Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    PerRun<Store>().Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    return PerRun<Store>().Has(key);
}

void Prefs::DeleteKey(std::string_view key) {
    PerRun<Store>().Delete(key);
}

void Prefs::DeleteAll() {
    PerRun<Store>().DeleteAll();
}

void Prefs::Save() {
    // Only sets a flag for the next Commit, so changes made later in the same frame are included.
    PerRun<Store>().Hurry();
}

bool Prefs::Flush() {
    return PerRun<Store>().Flush();
}
