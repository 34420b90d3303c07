#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Base/CurrencyType.h"

struct SavedField;

/// The library that the save file says a class belongs to.
enum class SavedLibrary { Game, Base };

/// A live record as the save file sees it. A class that can be saved gives one from `Describe()`, and names itself
/// in `kClassName` and `kLibrary`.
struct SavedRecord {
    std::string_view className;
    SavedLibrary library = SavedLibrary::Game;
    std::vector<SavedField> fields;  ///< its own, then its base classes', the nearest first

    template <class T>
    static SavedRecord Of(std::vector<SavedField> fields) {
        return {T::kClassName, T::kLibrary, std::move(fields)};
    }
    /// Appends the fields of the base class `baseName`.
    SavedRecord Inheriting(std::string_view baseName, std::vector<SavedField> inherited) &&;
    std::string ToJsonText() const;
};

/// A text that is stored as null while it is empty.
struct UnsetWhenEmpty {
    std::string* text;
};

/// A field that holds another record, or none.
struct NestedRecord {
    std::string_view className;
    SavedLibrary library;
    std::function<std::optional<SavedRecord>()> get;
    std::function<void(bool present)> reset;

    template <class T>
    NestedRecord(std::optional<T>* field)
        : className(T::kClassName),
          library(T::kLibrary),
          get([field] { return *field ? std::optional((*field)->Describe()) : std::nullopt; }),
          reset([field](bool present) { *field = present ? std::optional(T()) : std::nullopt; }) {}
};

struct SavedField {
    /// Decides the names of an inherited field: plain, "Base+name" or, when protected, both.
    enum Access { Public, Protected, Private };

    std::string_view name;
    std::variant<bool*, int*, std::int64_t*, float*, std::string*, UnsetWhenEmpty, CurrencyType*, NestedRecord> value;
    Access access = Public;
    std::string_view baseClass;  ///< empty for the record's own fields
};
